#pragma once
// The integer check every settings page uses: blanks trimmed, a whole
// integer or a message "<text>  не является целым числом." titled
// "Ошибка данных", and the offending control focused with its text selected.

#include "ui/Dialogs.h"

#include <cstdint>
#include <optional>

class QLineEdit;
class QTableWidget;

namespace z51::app {

// The text as a 32-bit integer (optional sign, decimal digits), or none.
std::optional<std::int32_t> ParseInteger(const QString& text);

// Reads an edit box; on failure reports and focuses it.
std::optional<std::int32_t> ReadIntegerField(QLineEdit* edit, Dialogs& dialogs);

// The range a number field accepts, and how the field is named in messages.
struct FieldRange {
    QString field;  // "Громкость динамика"
    std::int64_t min;
    std::int64_t max;
};

// Reads an edit box that must hold an integer within `range`: not an integer
// gives the page contract's message; out of range "<field>: значение <v> вне
// допустимого диапазона <min> … <max>."; either way the edit is focused with
// its text selected and nothing is returned.
std::optional<std::int64_t> ReadRangedField(QLineEdit* edit, Dialogs& dialogs, const FieldRange& range);
// The same for a grid cell, which is opened for editing on failure.
std::optional<std::int64_t> ReadRangedCell(QTableWidget* grid, int row, int column, Dialogs& dialogs,
                                           const FieldRange& range);

// The ranges of the variables' widths: a 32-bit variable shown unsigned
// takes both its signed and its unsigned readings; a 16-bit one shown
// unsigned 0 ... 65535.
inline constexpr std::int64_t kInt32Min = -2147483648LL;
inline constexpr std::int64_t kUint32Max = 4294967295LL;

// Reads a grid cell; on failure reports and opens the cell for editing.
std::optional<std::int32_t> ReadIntegerCell(QTableWidget* grid, int row, int column, Dialogs& dialogs);

}  // namespace z51::app
