#pragma once
// The integer check every settings page uses: blanks trimmed, a whole
// integer or a message "<text>  не является целым числом." titled
// "Ошибка данных", and the offending control focused with its text selected.

#include "app/Dialogs.h"

#include <cstdint>
#include <optional>

class QLineEdit;
class QTableWidget;

namespace z51::app {

// The text as a 32-bit integer (optional sign, decimal digits), or none.
std::optional<std::int32_t> ParseInteger(const QString& text);

// Reads an edit box; on failure reports and focuses it.
std::optional<std::int32_t> ReadIntegerField(QLineEdit* edit, Dialogs& dialogs);

// Reads a grid cell; on failure reports and opens the cell for editing.
std::optional<std::int32_t> ReadIntegerCell(QTableWidget* grid, int row, int column, Dialogs& dialogs);

}  // namespace z51::app
