/*
 * Turns typed text into a 32-bit integer for the settings pages. ParseInteger does the conversion.
 * The two readers trim a control's text, report a failure through Dialogs, and put the user back
 * on the control that failed.
 */
#include "app/IntegerField.h"

#include <QLineEdit>
#include <QTableWidget>

namespace z51::app {

namespace {

void ReportNotInteger(Dialogs& dialogs, const QString& text) {
    dialogs.Message(QStringLiteral("Ошибка данных"), text + QStringLiteral("  не является целым числом."));
}

}  // namespace

// Decimal only. Empty text, any stray character and values outside the int range, such as
// "2147483648", all give none.
std::optional<std::int32_t> ParseInteger(const QString& text) {
    bool ok = false;
    // toInt leaves ok false on any failure, and the value is then ignored.
    const int value = text.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<std::int32_t> ReadIntegerField(QLineEdit* edit, Dialogs& dialogs) {
    const QString text = edit->text().trimmed();
    if (auto value = ParseInteger(text)) return value;
    ReportNotInteger(dialogs, text);
    edit->setFocus();
    edit->selectAll();
    return std::nullopt;
}

std::optional<std::int32_t> ReadIntegerCell(QTableWidget* grid, int row, int column, Dialogs& dialogs) {
    QTableWidgetItem* item = grid->item(row, column);
    // A cell with no item reads as empty text, which fails. It is then selected but not opened for
    // editing.
    const QString text = item ? item->text().trimmed() : QString();
    if (auto value = ParseInteger(text)) return value;
    ReportNotInteger(dialogs, text);
    grid->setFocus();
    grid->setCurrentCell(row, column);
    if (item) grid->editItem(item);
    return std::nullopt;
}

}  // namespace z51::app
