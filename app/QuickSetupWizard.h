#pragma once
// The quick setup wizard: a working set of settings from a few answers
// (operator's access point, server, reporting period, track logging, beeps,
// PIN), written to the tracker on request and left in the main window as
// unsaved settings.

#include "settings/SettingsImage.h"
#include "ui/DeviceThread.h"
#include "ui/Dialogs.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace z51::app {

// What the wizard needs of the main window.
struct WizardHost {
    settings::SettingsImage& settings;
    Dialogs& dialogs;
    DeviceThread* device;  // none: nothing is written
    // The settings image now holds the wizard's result: caption, current
    // page and the loaded state follow; `openEditor` shows the settings pages.
    std::function<void(bool openEditor)> resultReady;
    // The tracker holds these settings now (written and checked).
    std::function<void(const settings::SettingsImage& written)> written;
    // Settings are in the window (loaded, imported or made): the last page
    // counts what finishing changes against them.
    std::function<bool()> settingsLoaded;
};

class QuickSetupWizard final : public QDialog {
    Q_OBJECT
public:
    // The placeholder that tells the user where the server password is.
    static inline const QString kPasswordPlaceholder = QStringLiteral("№5 zt ynvdncun");
    // The maker's data server is not carried: a reserved name that never
    // resolves, which the page tells the user to replace.
    static inline const QString kMakerServer = QStringLiteral("example.invalid");

    QuickSetupWizard(WizardHost host, QWidget* parent = nullptr);

    void onNextClicked();    // "Далее >"
    void onBackClicked();    // "< Назад"
    void onFinishClicked();  // "Завершить"
    // "Показать список...": the variables finishing would change.
    void onShowChangesClicked();
    // What finishing now would change against the settings in the window.
    QStringList PendingChanges();
    void onOperatorChosen();
    void onOperatorSettingsChosen();
    void onManualApnChosen();
    void onOrtexServerChosen();
    void onOwnServerChosen();
    int Page() const;
    void ShowPage(int page);

    QStackedWidget* wizardPages;
    QPushButton *nextButton, *backButton, *closeButton, *finishButton;
    QRadioButton *operatorSettingsButton, *manualApnButton, *ortexServerButton, *ownServerButton;
    QListWidget* operatorList;
    QLineEdit *apnEdit, *loginEdit, *passwordEdit, *ServerIPEdit, *ServerPortEdit, *PasswordEdit, *PinEdit;
    QComboBox *reportPeriodBox, *statePeriodBox;
    QCheckBox *trackBox, *serverConnectBox, *trackPointBox, *writeToTrackerBox, *openInEditorBox;
    QLabel* ResetNote;         // last page: every other setting returns to its default
    QPushButton* ShowChanges;  // last page: the list of the variables that change

protected:
    void showEvent(QShowEvent* event) override;

private:
    WizardHost host_;
    // The page's answers that would leave the tracker unable to work; a
    // message naming the field, and false.
    bool CheckPage(int page);
    // Every text of the page fits code page 1251 and reaches the tracker whole.
    bool CheckTexts(int page);
    void Refuse(QLineEdit* edit, const QString& message);
    // The defaults plus the answers, into `s` (mode names kept).
    void BuildSettings(settings::SettingsImage& s);
    void ShowResetNote();
    void UpdateButtons();
};

}  // namespace z51::app
