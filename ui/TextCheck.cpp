/*
 * Checks texts against code page 1251 and the settings-text line rules, and marks edit boxes with
 * the results. A text is refused when its round trip through the code page bytes changes it.
 * Otherwise TextNotes collects the reasons a stored text will not arrive as typed, and MarkEdit
 * turns them into a tool tip and background. SendableLength bounds a field by both its variable's
 * size and its line.
 */
#include "ui/TextCheck.h"

#include "settings/SettingsText.h"
#include "ui/TextCodec.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

namespace z51::app {

// A character without a code page form is replaced on the way to bytes, so the text that comes
// back differs and the check fails.
bool FitsCp1251(const QString& text) { return FromCp1251(ToCp1251(text)) == text; }

QString ForeignCharacterMessage(const QString& field) {
    return field +
           QCoreApplication::translate("z51::app::TextCheck",
                                       ": символ, которого нет в кодовой странице 1251. Трекер такой текст не примет; "
                                       "исправьте его.");
}

bool CheckCp1251Field(QLineEdit* edit, const QString& field, Dialogs& dialogs) {
    if (FitsCp1251(edit->text())) return true;
    dialogs.Message(QCoreApplication::translate("z51::app::TextCheck", "Ошибка данных"),
                    ForeignCharacterMessage(field));
    edit->setFocus();
    edit->selectAll();
    return false;
}

QStringList TextNotes(const QString& variable, const std::string& stored, bool cut, int limit) {
    QStringList reasons;
    if (cut) reasons << QCoreApplication::translate("z51::app::TextCheck", "обрезано до %1 символов").arg(limit);
    // An empty text makes no line and holds no separator, so at most the cut note is returned.
    if (stored.empty()) return reasons;
    const auto lineLimit = static_cast<qsizetype>(settings::kSettingsTextLineLimit);
    // The 1 counts the "=". A line that reaches the limit is reported as longer than limit − 1
    // characters.
    if (variable.size() + 1 + static_cast<qsizetype>(stored.size()) >= lineLimit) {
        reasons << QCoreApplication::translate("z51::app::TextCheck",
                                               "строка «%1=…» длиннее %2 символов: в трекер не попадёт")
                       .arg(variable)
                       .arg(lineLimit - 1);
    }
    // Only the stored bytes are searched, not the typed text.
    if (stored.find_first_of(",;") != std::string::npos) {
        reasons << QCoreApplication::translate("z51::app::TextCheck",
                                               "запятая или точка с запятой: трекер разделит текст на части");
    }
    return reasons;
}

int SendableLength(const QString& variable, int keep) {
    return std::min(keep, static_cast<int>(settings::LongestSendable(variable.toStdString())));
}

void MarkEdit(QLineEdit* edit, const QStringList& reasons) {
    edit->setToolTip(reasons.join(QStringLiteral("; ")));
    // With no reasons the tool tip becomes empty and the style sheet is cleared, so an earlier
    // mark goes away.
    edit->setStyleSheet(reasons.isEmpty() ? QString() : QStringLiteral("QLineEdit { background: #fff9c4; }"));
}

}  // namespace z51::app
