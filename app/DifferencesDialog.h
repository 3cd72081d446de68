#pragma once
// The differences between the settings in the window and a settings file,
// as a table (variable, description, in the window, in the file); a double
// click goes to the page that edits the variable. Also the list of backups
// to restore from.

#include "settings/SettingsDiff.h"
#include "tools/SettingsBackups.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QListWidget;
class QTableWidget;

namespace z51::app {

// The tree node of the page that edits a variable ("Связь", "Таймеры", ...).
QString PageOfVariable(const std::string& name);

class DifferencesDialog final : public QDialog {
    Q_OBJECT
public:
    DifferencesDialog(const std::vector<settings::VariableDifference>& differences, const QString& fileName,
                      std::function<void(const QString& node)> goToPage, QWidget* parent = nullptr);
    void onRowDoubleClicked(int row);

    QTableWidget* Table;

private:
    std::vector<settings::VariableDifference> differences_;
    std::function<void(const QString&)> goToPage_;
};

// Lets the user pick one of the backups (newest first); none on cancel.
std::optional<QString> ChooseBackupDialog(const std::vector<tools::Backup>& backups, QWidget* parent);

}  // namespace z51::app
