/*
 * Turns the text of edit boxes and table cells into integers for the settings pages, reporting bad
 * input through Dialogs and putting focus back on the control. The 32-bit readers parse with
 * ParseInteger; the ranged ones parse into 64 bits, so bounds such as kUint32Max fit, and then
 * check the FieldRange.
 */
#include "ui/IntegerField.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>

namespace z51::app {

namespace {

void ReportNotInteger(Dialogs& dialogs, const QString& text) {
    dialogs.Message(QCoreApplication::translate("z51::app::IntegerField", "Ошибка данных"),
                    text + QCoreApplication::translate("z51::app::IntegerField", "  не является целым числом."));
}

}  // namespace

std::optional<std::int32_t> ParseInteger(const QString& text) {
    bool ok = false;
    // Base 10 only; empty text, other characters or a value beyond the int range fail, so
    // "2147483648" gives none.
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
    // A cell with no item is read as empty text, which fails to parse and is reported like any
    // other non-integer.
    const QString text = item ? item->text().trimmed() : QString();
    if (auto value = ParseInteger(text)) return value;
    ReportNotInteger(dialogs, text);
    grid->setFocus();
    grid->setCurrentCell(row, column);
    // Without an item there is nothing to open, so the cell is only made current.
    if (item) grid->editItem(item);
    return std::nullopt;
}

namespace {

std::optional<std::int64_t> ParseWide(const QString& text) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

// The value, or the message for a value outside the range (none when fine).
std::optional<QString> OutOfRange(std::int64_t value, const FieldRange& range) {
    // Both bounds are inclusive: with 0 … 65535, 65535 passes and 65536 gets the range message.
    if (value >= range.min && value <= range.max) return std::nullopt;
    return QCoreApplication::translate("z51::app::IntegerField", "%1: значение %2 вне допустимого диапазона %3 … %4.")
        .arg(range.field)
        .arg(value)
        .arg(range.min)
        .arg(range.max);
}

}  // namespace

std::optional<std::int64_t> ReadRangedField(QLineEdit* edit, Dialogs& dialogs, const FieldRange& range) {
    const QString text = edit->text().trimmed();
    const auto value = ParseWide(text);
    // Both failures share this reporting and return an empty optional, so the caller just returns
    // its result.
    const auto fail = [&](const QString& message) {
        dialogs.Message(QCoreApplication::translate("z51::app::IntegerField", "Ошибка данных"), message);
        edit->setFocus();
        edit->selectAll();
        return std::optional<std::int64_t>();
    };
    // Text that is not an integer is reported before any range check.
    if (!value)
        return fail(text + QCoreApplication::translate("z51::app::IntegerField", "  не является целым числом."));
    if (auto message = OutOfRange(*value, range)) return fail(*message);
    return value;
}

std::optional<std::int64_t> ReadRangedCell(QTableWidget* grid, int row, int column, Dialogs& dialogs,
                                           const FieldRange& range) {
    QTableWidgetItem* item = grid->item(row, column);
    const QString text = item ? item->text().trimmed() : QString();
    const auto value = ParseWide(text);
    const auto fail = [&](const QString& message) {
        dialogs.Message(QCoreApplication::translate("z51::app::IntegerField", "Ошибка данных"), message);
        grid->setFocus();
        grid->setCurrentCell(row, column);
        if (item) grid->editItem(item);
        return std::optional<std::int64_t>();
    };
    if (!value)
        return fail(text + QCoreApplication::translate("z51::app::IntegerField", "  не является целым числом."));
    if (auto message = OutOfRange(*value, range)) return fail(*message);
    return value;
}

}  // namespace z51::app
