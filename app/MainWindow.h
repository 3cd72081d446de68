#pragma once
// The main window: the tree of pages, the page panel with one page at a
// time, and the actions that move the settings image between the tracker,
// settings files and the pages.

#include "app/OverviewPage.h"
#include "platform/Language.h"
#include "settings/SettingsImage.h"
#include "ui/DeviceThread.h"
#include "ui/Dialogs.h"
#include "ui/Page.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace z51::pages {
class LogPage;
}

namespace z51::app {

class HelpWindow;

class JournalDialog;
class StationDialog;

class DifferencesDialog;
class QuickSetupWizard;

// The device type and firmware version of the carried image.
struct CaptionTexts {
    QString type;
    QString version;
};

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(DeviceThread& device, Dialogs& dialogs, settings::SettingsImage& settings, CaptionTexts texts,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Called before the selection moves to `node`; false keeps it where it is.
    bool TreeChanging(QTreeWidgetItem* node);

    void onLoadFromTrackerTriggered();
    void onWriteToTrackerTriggered();
    void onOpenFileTriggered();
    void onSaveToFileTriggered();
    void onOpenHistoryTriggered();
    void onJournalTriggered();
    void onStationTriggered();
    void onExportCodeListTriggered();
    void onAddIgnitionTriggered();
    // "Мастер быстрой настройки" and "Создать ноый файл настройки ...".
    void onShowWizardTriggered();
    // "Сравнить с файлом...": the settings in the window against a file.
    void onCompareWithFileTriggered();
    // "Восстановить из резервной копии...": loads a backup into the window.
    void onRestoreBackupTriggered();
    // "Журнал обмена...": starts the traffic trace into a file the user
    // chooses, or stops it.
    void onTraceToggled(bool on);
    // "Справка → Руководство пользователя" (F1): the guide, on the current
    // page's section.
    void onGuideTriggered();
    // "Справка → О программе": version, licence, Qt, where files are kept.
    void onAboutTriggered();
    // "Вид → Язык": remembered for the next start.
    void onLanguageChosen(tools::Language language);
    // The guide's section of the page shown ("index" for the overviews).
    QString GuideSection() const;
    HelpWindow* Guide() const { return guide_; }
    // Show the comparison and pick a backup; tests put scripts in their place.
    std::function<void(DifferencesDialog& form)> ShowDiff;
    // How the journal and the serial setup are shown (tests drive them
    // without a modal loop).
    std::function<void(JournalDialog& dialog)> ShowJournal;
    std::function<void(StationDialog& dialog)> ShowStation;
    std::function<std::optional<QString>()> ChooseBackup;
    // The quick setup wizard, made once and kept for the run.
    QuickSetupWizard* Wizard();
    // Selects the page of a tree node by its text.
    void SelectNode(const QString& text);

    // Shows the ignition wizard's window: DI2 ... DI5 chosen, 0 for none or
    // cancel. Tests put a script in its place.
    std::function<int()> ChooseIgnitionInput;

    // Loads from the tracker without asking first and waits for the result
    // with the event loop running (screenshots, scripts).
    bool LoadFromDevice();
    void onStopTriggered();
    // Imports a settings file without a dialog.
    bool ImportFile(const QString& path);

    // The remembered port, for the pages that choose a port.
    void SetPortStore(device::PortNameStore* store) { portStore_ = store; }

    void MarkLoaded();
    void MarkUnsaved();
    // Shows the settings image on the current page and on the kept tool pages.
    void RefreshCurrentPage();
    // The settings now in the window are stored somewhere (loaded from the
    // tracker or a file, saved, written): closing does not ask about them.
    void MarkSettingsKept();
    // The settings differ from what was last loaded, saved or written.
    bool SettingsChangedSinceKept() const;
    // What closing the window now would lose, one line each; none: nothing.
    QStringList WhatClosingLoses() const;
    // What the overview page shows now.
    OverviewState Overview() const;
    // The lines of the last import's list of values not stored as written.
    QStringList LastImportNotes() const { return importNotes_; }
    bool SettingsLoaded() const { return settingsLoaded_; }

    // The settings image and the dialogs the window works with.
    settings::SettingsImage& Settings() { return settings_; }
    Dialogs& WindowDialogs() { return dialogs_; }
    DeviceThread& Device() { return device_; }
    // The window works with the built-in simulator: the caption says so, and
    // the simulator's settings are loaded so every page shows something.
    void EnterDemoMode();
    // The status bar says no tracker is connected (its port went, or none yet).
    void ShowTrackerAbsent();
    bool DemoMode() const { return demoMode_; }
    Page* CurrentPage() const { return currentPage_; }
    // The tool page of a tree node (log, diagnostics, firmware), made the
    // first time it is shown and kept for the window's whole life; none
    // before that.
    Page* KeptPage(const QString& node) const;
    QTreeWidget* Tree() const { return mainTree; }
    QFrame* PagePanel() const { return pagePanel; }

    QAction* saveToFileAction;
    QAction* openFileAction;
    QAction* loadFromTrackerAction;
    QAction* writeToTrackerAction;
    QAction* openHistoryAction;
    QAction* journalAction;
    QAction* stationAction;
    QAction* exportCodeListAction;
    QAction* showWizardAction;
    QAction* compareWithFileAction;
    QAction* restoreBackupAction;
    QAction* showWizardToolAction;  // the same wizard under "Инструменты", with its own text
    QAction* addIgnitionAction;
    QAction* traceAction;  // checkable: the traffic trace is being written
    QAction* exitAction;
    QAction* guideAction;  // F1
    QAction* aboutAction;
    QAction* russianAction;  // "Вид → Язык"
    QAction* englishAction;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    DeviceThread& device_;
    Dialogs& dialogs_;
    settings::SettingsImage& settings_;
    CaptionTexts texts_;
    QString captionBase_;
    QString captionSuffix_;
    bool fileInCaption_ = false;  // the caption names the settings file they came from
    bool demoMode_ = false;
    bool settingsLoaded_ = false;
    Page* currentPage_ = nullptr;
    std::map<QString, Page*> keptPages_;
    settings::SettingsImage keptSettings_{};
    QStringList importNotes_;
    QPushButton* importNotesButton_ = nullptr;
    HelpWindow* guide_ = nullptr;     // made when first asked for
    QLabel* trackerLabel_ = nullptr;  // the tracker's id and version, once known
    TrackerFacts tracker_;
    QString settingsSource_;
    QString lastWritten_;
    QTreeWidget* mainTree;
    QFrame* pagePanel;
    QLabel* developerLabel_ = nullptr;
    QLabel* statusText_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    bool lastLoadOk_ = false;
    device::PortNameStore* portStore_ = nullptr;
    std::unique_ptr<QuickSetupWizard> wizard_;

    void CreateActions();
    void CreateMenusAndToolBar();
    void CreateStatusBar();
    int ShowIgnitionForm();
    void BuildTree();
    // The width the tree's texts need, indentation and margins included.
    int TreeTextWidth() const;
    void StartLoad();
    void UpdateActions();
    void OnDeviceBusy(bool busy);
    void OnDeviceProgress(int done, int total);
    void SetCaptionSuffix(const QString& suffix);
    // Asks to store a modified page; false when the user stays on it.
    bool StoreModifiedPage(bool cancelMeansLeave);
    // Saves the settings to a file the user chooses; false when cancelled or failed.
    bool SaveSettingsToFile();
    bool IsKept(const Page* page) const;
    void ShowImportNotes();
    // After every operation: acts only when the facts changed (the automatic
    // diagnostic refresh reports the same ones twice a second).
    void OnTrackerSeen(const QString& port, qint64 id, const QString& type, const QString& version);
    void NoteWritten(const settings::SettingsImage& written);
    // The caption's suffix `said`, with the tracker's port once known.
    QString TrackerCaption(const QString& said) const;
    // Takes the last import's summary out of the status bar.
    void ForgetImportSummary();
    // Page edits not applied, or settings changed since they were kept.
    bool SettingsWouldBeLost() const;
    // The kept log page when it holds records read and not saved; else null.
    pages::LogPage* LogWithUnsavedRecords() const;
    void RefreshOverview();
    void OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
};

}  // namespace z51::app
