/*
 * Shows the program's notes, questions, text inputs and file dialogs with Qt's standard boxes,
 * each parented to owner_, which SetOwner can repoint. Questions go through ButtonsFor, which
 * turns the Buttons and DefaultAnswer pair into standard buttons and the one Enter presses.
 * Filters in the "description | pattern" form are rewritten by QtFilter before a file dialog gets
 * them, and opening and saving share one helper that differs only in accept mode and file mode.
 */
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace z51::app {

// Splits at ";;" and rewrites each part at its first bar, trimming both sides; a part without a
// bar passes unchanged. Example: "GPX | *.gpx;;All | *" becomes "GPX (*.gpx);;All (*)".
QString QtFilter(const QString& filter) {
    QStringList converted;
    for (const QString& one : filter.split(QStringLiteral(";;"))) {
        const auto bar = one.indexOf('|');
        converted << (bar < 0 ? one : one.left(bar).trimmed() + " (" + one.mid(bar + 1).trimmed() + ")");
    }
    return converted.join(QStringLiteral(";;"));
}

void QtDialogs::Message(const QString& title, const QString& text) {
    QMessageBox::information(owner_, title, text, QMessageBox::Ok);
}

void QtDialogs::Failure(const QString& title, const QString& text) {
    QMessageBox::critical(owner_, title, text, QMessageBox::Ok);
}

QuestionButtons ButtonsFor(Buttons buttons, DefaultAnswer defaultAnswer) {
    // Safe makes Enter press No or Cancel, Proceed makes it press Yes or OK; the buttons come back
    // as plain ints and are converted to Qt's types in Ask.
    const bool safe = defaultAnswer == DefaultAnswer::Safe;
    if (buttons == Buttons::YesNo)
        return {QMessageBox::Yes | QMessageBox::No, safe ? QMessageBox::No : QMessageBox::Yes};
    return {QMessageBox::Ok | QMessageBox::Cancel, safe ? QMessageBox::Cancel : QMessageBox::Ok};
}

bool QtDialogs::Ask(const QString& title, const QString& text, Buttons buttons, DefaultAnswer defaultAnswer) {
    const QuestionButtons b = ButtonsFor(buttons, defaultAnswer);
    const auto standard = QMessageBox::StandardButtons(b.buttons);
    const auto byDefault = static_cast<QMessageBox::StandardButton>(b.defaultButton);
    // Yes/No questions show the question icon, OK/Cancel ones the warning icon.
    const int answer = buttons == Buttons::YesNo ? QMessageBox::question(owner_, title, text, standard, byDefault)
                                                 : QMessageBox::warning(owner_, title, text, standard, byDefault);
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
}

int QtDialogs::Choose(const QString& title, const QString& text, const QStringList& answers, int defaultIndex,
                      int cancelIndex) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, owner_);
    QList<QPushButton*> buttons;
    // Buttons are added in the order of answers, so a button's index in this list is the index of
    // its answer.
    for (const QString& answer : answers) buttons << box.addButton(answer, QMessageBox::ActionRole);
    // An index outside the list sets nothing and leaves the choice to Qt.
    if (defaultIndex >= 0 && defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex]);
    if (cancelIndex >= 0 && cancelIndex < buttons.size()) box.setEscapeButton(buttons[cancelIndex]);
    box.exec();
    // A box closed without any of the added buttons has none of them as its clicked button, so
    // indexOf gives -1.
    return static_cast<int>(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

std::optional<QString> QtDialogs::InputText(const QString& title, const QString& prompt, const QString& proposed) {
    bool ok = false;
    const QString text = QInputDialog::getText(owner_, title, prompt, QLineEdit::Normal, proposed, &ok);
    // Cancel gives none; an accepted empty text comes back as an empty string.
    if (!ok) return std::nullopt;
    return text;
}

namespace {

std::optional<QString> RunFileDialog(QWidget* owner, const QString& filter, const QString& suffix, bool save) {
    QFileDialog dialog(owner);
    dialog.setNameFilters(QtFilter(filter).split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(suffix);
    // With several filters, a name typed without an extension gets the one
    // of the filter chosen ("track" under GPX becomes track.gpx).
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
        // The suffix is read from the last "*." up to the closing parenthesis: "GPX (*.gpx)" gives
        // "gpx"; "All (*)" has no "*." and leaves the previous suffix.
        const auto star = chosen.lastIndexOf(QStringLiteral("*."));
        if (star >= 0) dialog.setDefaultSuffix(chosen.mid(star + 2).section(')', 0, 0).trimmed());
    });
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt's own dialog (where the desktop offers none) shows its columns
    // whole: names, sizes, types and dates as wide as they are.
    for (QHeaderView* header : dialog.findChildren<QHeaderView*>()) {
        if (header->orientation() == Qt::Horizontal) header->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    // A rejected dialog or one with no selection gives none; otherwise only the first selected
    // file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace

std::optional<QString> QtDialogs::OpenFile(const QString& filter, const QString& defaultSuffix) {
    return RunFileDialog(owner_, filter, defaultSuffix, false);
}

std::optional<QString> QtDialogs::SaveFile(const QString& filter, const QString& defaultSuffix) {
    return RunFileDialog(owner_, filter, defaultSuffix, true);
}

void QtDialogs::Error(const QString& text) {
    QMessageBox::critical(owner_, QCoreApplication::translate("z51::app::Dialogs", "Ошибка"), text);
}

}  // namespace z51::app
