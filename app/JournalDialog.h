#pragma once
// "Журнал настройки трекеров": the provisioning journal's records in a table,
// filtered by tracker id and date, and the shared server's address with a
// way to send what it has not taken yet.

#include <QDialog>

#include <filesystem>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace z51::app {

class Dialogs;
class JournalThread;

class JournalDialog final : public QDialog {
    Q_OBJECT
public:
    // `journal` (may be null) takes the new server address for the records
    // to come; `localFile` is the journal read here.
    JournalDialog(Dialogs& dialogs, JournalThread* journal, std::filesystem::path localFile, QWidget* parent = nullptr);

    QLineEdit* idEdit;
    QCheckBox* sinceCheck;
    QDateEdit* sinceEdit;
    QTableWidget* recordsTable;
    QLabel* countLabel;
    QLineEdit* serverEdit;
    QPushButton* saveServerButton;
    QPushButton* pushButton;

    // Reads the records again with the filter.
    void Refresh();
    void onSaveServerClicked();
    void onPushClicked();

private:
    Dialogs& dialogs_;
    JournalThread* journal_;
    std::filesystem::path localFile_;
};

}  // namespace z51::app
