# Precompiled headers for the targets that include Qt's widget headers (and
# the command-line tool's JSON and GoogleTest headers): parsed once per target
# instead of once per source file. Z51_PRECOMPILE=OFF builds without them
# (for checking that every file includes what it uses).
option(Z51_PRECOMPILE "Precompile the heavy third-party headers" ON)

set(Z51_QT_WIDGET_HEADERS
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGroupBox> <QHBoxLayout> <QHeaderView> <QLabel>
  <QLineEdit> <QListWidget> <QPlainTextEdit> <QPushButton> <QString> <QTableWidget> <QTreeWidget>
  <QVBoxLayout> <QWidget>
  <functional> <map> <memory> <optional> <string> <vector>)

function(z51_precompile target)
  if(Z51_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
