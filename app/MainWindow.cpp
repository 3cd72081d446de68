/*
 * Runs the main window: a tree of pages built from PageTable, and a scrolling panel showing one
 * page at a time. That page is either made fresh, kept hidden between visits, or the overview for
 * the root. settings_ is the image every page edits, and keptSettings_ is the copy last loaded,
 * saved or written. Comparing their file bytes tells whether closing would lose changes. Device
 * work goes through device_, whose signals drive the status bar, the progress bar and which
 * actions are enabled. Loads, writes, imports, comparisons and restores all end by updating
 * settings_, the baseline, the caption and the overview.
 */
#include "app/MainWindow.h"

#include "app/DifferencesDialog.h"
#include "app/HelpWindow.h"
#include "app/HistoryDialog.h"
#include "app/JournalDialog.h"
#include "app/OverviewPage.h"
#include "app/PageTable.h"
#include "app/QuickSetupWizard.h"
#include "app/StationDialog.h"
#include "device/Trace.h"
#include "journal/Journal.h"
#include "pages/IgnitionRuleDialog.h"
#include "pages/LogPage.h"
#include "platform/BackupFolder.h"
#include "platform/QtPath.h"
#include "rules/CodeList.h"
#include "rules/RuleTable.h"
#include "settings/SettingsDiff.h"
#include "settings/SettingsFile.h"
#include "settings/TextFile.h"
#include "settings/ValueList.h"
#include "tools/SettingsBackups.h"
#include "ui/DeviceOperations.h"
#include "ui/FontScale.h"
#include "ui/SafeWrite.h"
#include "ui/TextCodec.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace z51::app {

using tools::CurrentLanguage;
using tools::Language;
using tools::RememberedLanguage;
using tools::RememberLanguage;

namespace {

// The title for every confirmation question the window asks.
QString Attention() { return MainWindow::tr("Внимание"); }
// Where a tree node keeps its page's id.
constexpr int kPageIdRole = Qt::UserRole;
// The untranslated title lets SelectNode find a node by the name the settings' descriptions use,
// whatever language is shown.
constexpr int kTitleRole = Qt::UserRole + 1;  // the title as written, whatever the language
QString SettingsFilter() { return MainWindow::tr("текстовые файлы настроек трекера | *.txt"); }

}  // namespace

// The order of steps matters. The actions exist before the menus use them and before
// CreateStatusBar calls OnDeviceBusy, which reads them. The tree is built before its text width is
// measured. The std::function hooks default to running each dialog modally.
MainWindow::MainWindow(DeviceThread& device, Dialogs& dialogs, settings::SettingsImage& settings, CaptionTexts texts,
                       QWidget* parent)
    : QMainWindow(parent), device_(device), dialogs_(dialogs), settings_(settings), texts_(std::move(texts)) {
    setObjectName(QStringLiteral("MainWindow"));
    resize(ScaledToFont(*this, QSize(821, 661)));
    // captionBase_ holds the type and version. SetCaptionSuffix adds the state of the settings
    // after it.
    captionBase_ = texts_.type + tr("     Версия: ") + texts_.version;
    SetCaptionSuffix(tr(" - файл настроек не загружен!"));

    auto* splitter = new QSplitter(this);
    splitter->setHandleWidth(8);
    mainTree = new QTreeWidget(splitter);
    mainTree->setObjectName(QStringLiteral("mainTree"));
    mainTree->setAccessibleName(tr("Разделы"));
    mainTree->setHeaderHidden(true);
    mainTree->setRootIsDecorated(false);
    mainTree->setIndentation(19);
    mainTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The page panel scrolls when a page needs more room than it has, so a
    // wide page neither cuts its texts nor pushes the tree narrower.
    auto* panelScroll = new QScrollArea(splitter);
    panelScroll->setObjectName(QStringLiteral("PanelScroll"));
    panelScroll->setWidgetResizable(true);
    panelScroll->setFrameShape(QFrame::NoFrame);
    // widgetResizable lets the panel stretch with the scroll area until a page needs more room
    // than it has, and then the area scrolls.
    pagePanel = new QFrame;
    pagePanel->setObjectName(QStringLiteral("pagePanel"));
    panelScroll->setWidget(pagePanel);
    pagePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // This layout stays in use even when nothing is added here, because TreeChanging adds every
    // page through pagePanel->layout().
    auto* panelLayout = new QVBoxLayout(pagePanel);
#ifdef Z51_SERVICE_BUILD
    developerLabel_ = new QLabel(tr("Внимание, версия  для разработчиков."), pagePanel);
    developerLabel_->setObjectName(QStringLiteral("DeveloperLabel"));
    developerLabel_->setAlignment(Qt::AlignCenter);
    developerLabel_->setWordWrap(true);
    developerLabel_->setFont(QFont(QStringLiteral("Arial"), -1));
    developerLabel_->setStyleSheet(QStringLiteral("background: silver; font-size: 48px;"));
    developerLabel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    panelLayout->addWidget(developerLabel_);
#endif
    (void)panelLayout;
    // Only the panel grows with the window, and neither side can be collapsed to nothing.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    setCentralWidget(splitter);
    // The panel stays hidden until settings are loaded, except for the overview and pages marked
    // alwaysShown.
    pagePanel->setVisible(false);
    // The starting image counts as kept, so nothing is reported as changed before a load.
    keptSettings_ = settings_;

    ChooseIgnitionInput = [this] { return ShowIgnitionForm(); };
    ShowDiff = [](DifferencesDialog& form) { form.exec(); };
    ShowJournal = [](JournalDialog& dialog) { dialog.exec(); };
    ShowStation = [](StationDialog& dialog) { dialog.exec(); };
    // ChooseBackup lists the backup folder anew each time it runs.
    ChooseBackup = [this] { return ChooseBackupDialog(tools::ListBackups(tools::BackupFolder()), this); };
    CreateActions();
    CreateMenusAndToolBar();
    CreateStatusBar();
    BuildTree();
    // The tree is as wide as its texts need (185 pixels at least) and keeps
    // the width the user gives it from then on, whatever page is shown.
    const int treeWidth = std::max(185, TreeTextWidth());
    mainTree->setMinimumWidth(treeWidth);
    splitter->setSizes({treeWidth, 821 - treeWidth - 8});
    connect(mainTree, &QTreeWidget::currentItemChanged, this, &MainWindow::OnCurrentItemChanged);
    connect(&device_, &DeviceThread::BusyChanged, this, &MainWindow::OnDeviceBusy);
    connect(&device_, &DeviceThread::StatusChanged, statusText_, &QLabel::setText);
    connect(&device_, &DeviceThread::ProgressChanged, this, &MainWindow::OnDeviceProgress);
    connect(&device_, &DeviceThread::TrackerSeen, this, &MainWindow::OnTrackerSeen);
    // The window opens on the overview of the root node.
    {
        // Blocking signals keeps OnCurrentItemChanged from running. TreeChanging is then called
        // directly once to put the overview in place.
        const QSignalBlocker quiet(mainTree);
        mainTree->setCurrentItem(mainTree->topLevelItem(0));
    }
    TreeChanging(mainTree->topLevelItem(0));
    // The keyboard starts in the tree: the arrows choose a page, Tab goes into it.
    mainTree->setFocus();
    // The device layer's own reports (a port without line state, the scan's
    // outcome) in the order they were raised.
    connect(&device_, &DeviceThread::Report, this,
            [this](const QString& caption, const QString& text) { dialogs_.Message(caption, text); });
}

// Every device widget but the tracker label starts hidden through OnDeviceBusy(false). That call
// also sets the actions, so CreateActions must have run.
void MainWindow::CreateStatusBar() {
    statusText_ = new QLabel(this);
    statusText_->setObjectName(QStringLiteral("DeviceStatus"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("DeviceProgress"));
    progress_->setMaximumWidth(200);
    progress_->setTextVisible(false);
    stopButton_ = new QPushButton(tr("Остановить"), this);
    stopButton_->setObjectName(QStringLiteral("StopButton"));
    connect(stopButton_, &QPushButton::clicked, this, &MainWindow::onStopTriggered);
    importNotesButton_ = new QPushButton(tr("Подробнее..."), this);
    importNotesButton_->setObjectName(QStringLiteral("ImportNotesButton"));
    importNotesButton_->setToolTip(tr("Значения файла, записанные не так, как в файле, и пропущенные строки"));
    importNotesButton_->setFlat(true);
    importNotesButton_->setVisible(false);
    connect(importNotesButton_, &QPushButton::clicked, this, &MainWindow::ShowImportNotes);
    // Permanent: a message in the status bar would hide an ordinary widget.
    statusBar()->addPermanentWidget(importNotesButton_);
    // The tracker's own version, once an exchange told it: the caption shows
    // the version of the firmware the program carries, which is another thing.
    trackerLabel_ = new QLabel(this);
    trackerLabel_->setObjectName(QStringLiteral("trackerLabel"));
    trackerLabel_->setVisible(false);
    statusBar()->addPermanentWidget(trackerLabel_);
    statusBar()->addPermanentWidget(statusText_);
    statusBar()->addPermanentWidget(progress_);
    statusBar()->addPermanentWidget(stopButton_);
    OnDeviceBusy(false);
}

void MainWindow::CreateActions() {
    // Each action gets an object name for lookup and shows its hint both as a tooltip and in the
    // status bar.
    const auto make = [this](const char* name, const QString& text, const QString& hint) {
        auto* action = new QAction(text, this);
        action->setIconText(text);  // the tool bar shows the caption as it is, dots included
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(hint);
        action->setStatusTip(hint);
        return action;
    };
    QStyle* s = style();
    openFileAction = make("openFileAction", tr("Открыть из файла..."), tr("Импорт настроек из текстового файла"));
    openFileAction->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
    saveToFileAction = make("saveToFileAction", tr("Сохранить в файл..."), tr("Экспорт настроек в текстовый файл"));
    saveToFileAction->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
    loadFromTrackerAction =
        make("loadFromTrackerAction", tr("Загрузить из устройства"), tr("Загрузить настройки из устройства"));
    loadFromTrackerAction->setIcon(s->standardIcon(QStyle::SP_ArrowDown));
    writeToTrackerAction =
        make("writeToTrackerAction", tr("Записать в устройство"), tr("Загрузить настройки в устройство"));
    writeToTrackerAction->setIcon(s->standardIcon(QStyle::SP_ArrowUp));
    openHistoryAction = make("openHistoryAction", tr("История версий программы .."), QString());
    journalAction = make("journalAction", tr("Журнал настройки трекеров..."),
                         tr("Записи настроек и обновлений прошивки: какой трекер, когда, где и с каким "
                            "итогом"));
    stationAction = make("stationAction", tr("Серийная настройка..."),
                         tr("Настройка трекеров одного за другим по мере подключения"));
    exportCodeListAction = make("exportCodeListAction", tr("Экспорт кодов событий и списка переменных .."), QString());
    showWizardAction = make("showWizardAction", tr("Создать ноый файл настройки ..."), QString());
    compareWithFileAction = make("compareWithFileAction", tr("Сравнить с файлом..."),
                                 tr("Показать отличия настроек в окне от файла настроек"));
    restoreBackupAction = make("restoreBackupAction", tr("Восстановить из резервной копии..."),
                               tr("Загрузить настройки из резервной копии, сохраненной перед записью в трекер"));
    showWizardToolAction = make("showWizardToolAction", tr("Мастер быстрой настройки"), QString());
    // The Tools entry only forwards to the File menu's wizard action and follows its enabled
    // state, so UpdateActions switches one action only.
    connect(showWizardToolAction, &QAction::triggered, showWizardAction, &QAction::trigger);
    connect(showWizardAction, &QAction::enabledChanged, showWizardToolAction, &QAction::setEnabled);
    addIgnitionAction = make("AddIgnition_Menu", tr("Добавить контроль зажигания (для подсчета моточасов)"), QString());
    exitAction = make("exitAction", tr("Выход"), QStringLiteral("Exit|Quits the application"));
    traceAction = make("traceAction", tr("Журнал обмена..."),
                       tr("Записывать в файл каждый кадр обмена с трекером (для службы поддержки)"));
    traceAction->setCheckable(true);
    // The usual keys: the menus show them beside their entries.
    openFileAction->setShortcut(QKeySequence::Open);
    saveToFileAction->setShortcut(QKeySequence::Save);
    loadFromTrackerAction->setShortcut(QKeySequence(Qt::Key_F5));
    writeToTrackerAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    guideAction = make("guideAction", tr("Руководство пользователя"), tr("Руководство по работе с программой"));
    guideAction->setShortcut(QKeySequence::HelpContents);
    aboutAction = make("aboutAction", tr("О программе"), QString());
    // The languages are named in their own words, whatever the program speaks.
    russianAction = make("russianAction", QStringLiteral("Русский"), QString());
    englishAction = make("englishAction", QStringLiteral("English"), QString());
    // Both are checkable; the one for the running language starts checked.
    for (QAction* a : {russianAction, englishAction}) a->setCheckable(true);
    (CurrentLanguage() == Language::English ? englishAction : russianAction)->setChecked(true);
    connect(guideAction, &QAction::triggered, this, [this] { onGuideTriggered(); });
    connect(aboutAction, &QAction::triggered, this, [this] { onAboutTriggered(); });
    connect(russianAction, &QAction::triggered, this, [this] { onLanguageChosen(Language::Russian); });
    connect(englishAction, &QAction::triggered, this, [this] { onLanguageChosen(Language::English); });
    // The wizards arrive with their own pages; until then their entries are shown but not offered.
    saveToFileAction->setEnabled(false);
    writeToTrackerAction->setEnabled(false);

    connect(openFileAction, &QAction::triggered, this, [this] { onOpenFileTriggered(); });
    connect(saveToFileAction, &QAction::triggered, this, [this] { onSaveToFileTriggered(); });
    connect(loadFromTrackerAction, &QAction::triggered, this, [this] { onLoadFromTrackerTriggered(); });
    connect(writeToTrackerAction, &QAction::triggered, this, [this] { onWriteToTrackerTriggered(); });
    connect(openHistoryAction, &QAction::triggered, this, [this] { onOpenHistoryTriggered(); });
    connect(journalAction, &QAction::triggered, this, [this] { onJournalTriggered(); });
    connect(stationAction, &QAction::triggered, this, [this] { onStationTriggered(); });
    connect(exportCodeListAction, &QAction::triggered, this, [this] { onExportCodeListTriggered(); });
    connect(addIgnitionAction, &QAction::triggered, this, [this] { onAddIgnitionTriggered(); });
    connect(showWizardAction, &QAction::triggered, this, [this] { onShowWizardTriggered(); });
    connect(compareWithFileAction, &QAction::triggered, this, [this] { onCompareWithFileTriggered(); });
    connect(restoreBackupAction, &QAction::triggered, this, [this] { onRestoreBackupTriggered(); });
    connect(traceAction, &QAction::toggled, this, [this](bool on) { onTraceToggled(on); });
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::CreateMenusAndToolBar() {
    QMenu* file = menuBar()->addMenu(tr("Файл"));
    file->addAction(showWizardAction);
    file->addAction(loadFromTrackerAction);
    file->addAction(openFileAction);
    file->addSeparator();
    file->addAction(writeToTrackerAction);
    file->addAction(saveToFileAction);
    file->addAction(compareWithFileAction);
    file->addAction(restoreBackupAction);
    file->addSeparator();
    file->addAction(journalAction);
    file->addAction(openHistoryAction);
    file->addAction(exportCodeListAction);
    file->addAction(traceAction);
    file->addSeparator();
    file->addAction(exitAction);

    QMenu* tools = menuBar()->addMenu(tr("Инструменты"));
    tools->addAction(showWizardToolAction);
    tools->addAction(addIgnitionAction);
    tools->addSeparator();
    tools->addAction(stationAction);

    // The menu names itself in both languages: whoever cannot read the one
    // the program speaks finds the way to the other.
    QMenu* view = menuBar()->addMenu(tr("Вид"));
    view->setObjectName(QStringLiteral("viewMenu"));
    QMenu* languages = view->addMenu(QStringLiteral("Язык / Language"));
    languages->addAction(russianAction);
    languages->addAction(englishAction);

    QMenu* help = menuBar()->addMenu(tr("Справка"));
    help->addAction(guideAction);
    help->addSeparator();
    help->addAction(aboutAction);

    QToolBar* bar = addToolBar(QStringLiteral("ToolBar1"));
    bar->setObjectName(QStringLiteral("mainToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(openFileAction);
    bar->addSeparator();
    bar->addAction(saveToFileAction);
    bar->addSeparator();
    bar->addAction(loadFromTrackerAction);
    bar->addSeparator();
    bar->addAction(writeToTrackerAction);
    // Hints stay on screen for 15 seconds.
    for (QAction* action : bar->actions()) {
        // The tool bar makes a button for each action, found through widgetForAction; separators
        // have none and are skipped.
        if (QWidget* button = bar->widgetForAction(action)) button->setToolTipDuration(15000);
    }
}

// Entries are placed in table order, so a parent must come before its children. items.at throws
// std::out_of_range for a parent not yet placed, and also when the table has no PageId::Settings
// entry. The root carries no page id.
void MainWindow::BuildTree() {
    mainTree->clear();
    auto* root = new QTreeWidgetItem(mainTree, QStringList{texts_.type});
    std::map<PageId, QTreeWidgetItem*> items;
    for (const PageEntry& entry : PageTable()) {
        QTreeWidgetItem* under = entry.parent ? items.at(*entry.parent) : root;
        // The shown text is translated in the "PageTable" context. The source title is kept under
        // kTitleRole for matching.
        auto* item = new QTreeWidgetItem(under, QStringList{QCoreApplication::translate("PageTable", entry.title)});
        item->setData(0, kTitleRole, QString::fromUtf8(entry.title));
        item->setData(0, kPageIdRole, static_cast<int>(entry.id));
        items[entry.id] = item;
    }
    root->setExpanded(true);
    items.at(PageId::Settings)->setExpanded(true);
}

// Takes the widest depth × indentation + text advance over every node, then adds the focus margins
// on both sides, the frame on both sides, a scroll bar's width and 4 pixels. A node at depth 2
// with an indentation of 19 and a 120-pixel text needs 158 before the extras.
int MainWindow::TreeTextWidth() const {
    int widest = 0;
    for (QTreeWidgetItemIterator it(mainTree); *it; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
        widest = std::max(widest,
                          depth * mainTree->indentation() + mainTree->fontMetrics().horizontalAdvance((*it)->text(0)));
    }
    // The focus-frame margin plus one pixel, on each side.
    const int margins = 2 * (mainTree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, mainTree) + 1);
    return widest + margins + 2 * mainTree->frameWidth() + mainTree->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
           4;
}

// The suffix is kept so that EnterDemoMode can rebuild the caption around a new base.
void MainWindow::SetCaptionSuffix(const QString& suffix) {
    captionSuffix_ = suffix;
    setWindowTitle(captionBase_ + suffix);
}

// The base gets the demonstration prefix, the current suffix is reapplied, and a load from the
// simulator starts at once.
void MainWindow::EnterDemoMode() {
    demoMode_ = true;
    captionBase_ = tr("[Демонстрационный режим: симулятор трекера]  ") + captionBase_;
    SetCaptionSuffix(captionSuffix_);
    // The caption is not always in view (full screen, some desktops): the
    // status bar says it too, for as long as the window runs.
    auto* mark = new QLabel(tr("Демонстрационный режим: симулятор трекера"), this);
    mark->setObjectName(QStringLiteral("demoModeLabel"));
    mark->setStyleSheet(QStringLiteral("QLabel { color: #8a4b00; font-weight: bold; padding: 0 6px; }"));
    statusBar()->addPermanentWidget(mark);
    StartLoad();
}

// True when there is nothing to store. On Cancel it returns cancelMeansLeave: TreeChanging passes
// true, so the user leaves and the page's edits go with it, while writing and comparing pass false
// and stop. If the page is still modified after StoreSettings, the result is false.
bool MainWindow::StoreModifiedPage(bool cancelMeansLeave) {
    if (!currentPage_ || !currentPage_->IsModified()) return true;
    if (!dialogs_.Ask(Attention(), tr("Данные изменены, Сохранить данные?"), Buttons::OkCancel)) {
        return cancelMeansLeave;
    }
    currentPage_->StoreSettings();
    return !currentPage_->IsModified();
}

// A linear search by value, since keptPages_ is keyed by title.
bool MainWindow::IsKept(const Page* page) const {
    for (const auto& [name, kept] : keptPages_) {
        if (kept == page) return true;
    }
    return false;
}

Page* MainWindow::KeptPage(const QString& node) const {
    const auto it = keptPages_.find(node);
    return it == keptPages_.end() ? nullptr : it->second;
}

// The current page is left first. A kept page is hidden and goes on working; any other is asked to
// store its edits and whether it can go, and is then deleted. A refusal returns false with
// currentPage_ still in place. A null node only leaves the page.
bool MainWindow::TreeChanging(QTreeWidgetItem* node) {
    if (currentPage_) {
        if (IsKept(currentPage_)) {
            // Hidden, not destroyed: its view and its work under way go on.
            currentPage_->hide();
        } else {
            // Cancel in the store question still leaves, dropping the edits; only a failed store
            // or CanLeave keeps the page.
            if (!StoreModifiedPage(true)) return false;
            if (!currentPage_->CanLeave()) return false;
            delete currentPage_;
        }
        currentPage_ = nullptr;
    }
    pagePanel->setVisible(settingsLoaded_);
    if (!node) return true;
    // The root carries no page id; every other node its table entry's.
    const PageEntry* entry =
        node->parent() ? &PageOf(static_cast<PageId>(node->data(0, kPageIdRole).toInt())) : nullptr;
    // The root and pages marked alwaysShown show the panel even before any settings are loaded.
    if (!entry || entry->alwaysShown) pagePanel->setVisible(true);
    // The root, and entries that make no page, get a new OverviewPage each visit. It reads its
    // state through Overview() and is given the main actions.
    if (!entry || !entry->create) {
        // The root and "Настройки" show the overview instead of an empty panel.
        currentPage_ = new OverviewPage(
            pagePanel, PageContext{settings_, dialogs_, &device_, portStore_}, [this] { return Overview(); },
            {loadFromTrackerAction, openFileAction, showWizardToolAction, writeToTrackerAction, saveToFileAction});
        pagePanel->layout()->addWidget(currentPage_);
        currentPage_->ShowSettings();
        return true;
    }
    const QString name = QString::fromUtf8(entry->title);
    // A kept page is found by its untranslated title and shown as it was left.
    if (Page* kept = KeptPage(name)) {
        currentPage_ = kept;
        kept->show();
        return true;
    }
    currentPage_ = entry->create(pagePanel, PageContext{settings_, dialogs_, &device_, portStore_});
    pagePanel->layout()->addWidget(currentPage_);
    // A kept page is remembered by title and TreeChanging never deletes it afterwards.
    if (entry->kept) keptPages_[name] = currentPage_;
    currentPage_->ShowSettings();
    return true;
}

// On refusal the previous node is selected again with signals blocked, so TreeChanging does not
// run a second time.
void MainWindow::OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
    if (TreeChanging(current)) return;
    // Refused: put the selection back where it was.
    const QSignalBlocker block(mainTree);
    mainTree->setCurrentItem(previous);
}

// Loaded settings enable writing and saving and show the panel for every page.
void MainWindow::MarkLoaded() {
    settingsLoaded_ = true;
    UpdateActions();
    pagePanel->setVisible(true);
}

// For settings from no file, or from a restore. The caption says not saved, the import summary
// goes, and pages show the new settings.
void MainWindow::MarkUnsaved() {
    fileInCaption_ = false;
    ForgetImportSummary();
    SetCaptionSuffix(tr(" - файл настроек не сохранен"));
    RefreshCurrentPage();
    MarkLoaded();
}

// A kept current page is refreshed by the loop, so the first line skips it and it is not shown
// twice.
void MainWindow::RefreshCurrentPage() {
    if (currentPage_ && !IsKept(currentPage_)) currentPage_->ShowSettings();
    // The kept tool pages show the settings they use (the CAN switch) even
    // while hidden, as a page made now would.
    for (const auto& [name, page] : keptPages_) page->ShowSettings();
}

// Makes the current settings the baseline for SettingsChangedSinceKept and refreshes the overview.
void MainWindow::MarkSettingsKept() {
    keptSettings_ = settings_;
    RefreshOverview();
}

// The baseline is the image actually sent, captured when the write started, so edits made while it
// ran still count as changed.
void MainWindow::NoteWritten(const settings::SettingsImage& written) {
    keptSettings_ = written;
    // Settings that came from no file are now kept in the tracker: the
    // caption says so instead of "not saved". A file's name stays: the
    // settings still come from it.
    if (!fileInCaption_) SetCaptionSuffix(TrackerCaption(tr(" - настройки записаны в трекер")));
    // Local time, day first, for the overview.
    lastWritten_ = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    RefreshOverview();
}

void MainWindow::RefreshOverview() {
    // Only the overview: a settings page's edits not yet applied stay.
    if (dynamic_cast<OverviewPage*>(currentPage_)) currentPage_->ShowSettings();
}

// The same facts again change nothing. A negative id means none is known, so the label reads
// "Трекер на <port>"; id 7 on COM3 reads "Трекер 7 на COM3".
void MainWindow::OnTrackerSeen(const QString& port, qint64 id, const QString& type, const QString& version) {
    const TrackerFacts seen{port, id, type, version};
    if (seen == tracker_) return;
    tracker_ = seen;
    // The firmware version goes only into the tooltip.
    trackerLabel_->setText((id >= 0 ? tr("Трекер %1").arg(id) : tr("Трекер")) + tr(" на ") + port);
    trackerLabel_->setToolTip(version.isEmpty() ? QString() : tr("Версия прошивки трекера: %1").arg(version));
    trackerLabel_->setVisible(true);
    RefreshOverview();
}

// Resetting tracker_ makes the next OnTrackerSeen differ from it, so the label is set again even
// for the same tracker.
void MainWindow::ShowTrackerAbsent() {
    // Known again only from the next exchange that reaches it.
    tracker_ = {};
    trackerLabel_->setText(tr("Трекер не подключён"));
    trackerLabel_->setToolTip({});
    trackerLabel_->setVisible(true);
}

// Built afresh on each call, so the backup folder is listed every time. The first backup listed is
// named with its tracker id.
OverviewState MainWindow::Overview() const {
    OverviewState s;
    s.tracker = tracker_;
    s.settingsLoaded = settingsLoaded_;
    s.settingsSource = settingsSource_;
    s.changed = SettingsChangedSinceKept();
    s.lastWritten = lastWritten_;
    const auto backups = tools::ListBackups(tools::BackupFolder());
    if (!backups.empty()) {
        // The file's name: a whole path does not wrap and would be cut. The
        // folder is said in the README and the manual.
        s.lastBackup = FromUtf8(settings::PathText(backups.front().path.filename())) +
                       tr(" (трекер %1)").arg(backups.front().trackerId);
    }
    return s;
}

// Before any load nothing counts as changed. The images are compared by the bytes a settings file
// of each would hold, so only what a file stores counts.
bool MainWindow::SettingsChangedSinceKept() const {
    if (!settingsLoaded_) return false;
    settings::SettingsImage now = settings_, kept = keptSettings_;
    return settings::SettingsFileBytes(now) != settings::SettingsFileBytes(kept);
}

bool MainWindow::SettingsWouldBeLost() const {
    return (currentPage_ && currentPage_->IsModified()) || SettingsChangedSinceKept();
}

// The log page is found among the kept pages by its title "Журнал" and counts only while it has
// unsaved records.
pages::LogPage* MainWindow::LogWithUnsavedRecords() const {
    auto* log = dynamic_cast<pages::LogPage*>(KeptPage(QStringLiteral("Журнал")));
    return log && log->UnsavedRecords() > 0 ? log : nullptr;
}

// Each reason becomes one line of the close question.
QStringList MainWindow::WhatClosingLoses() const {
    QStringList lost;
    if (currentPage_ && currentPage_->IsModified()) {
        const QTreeWidgetItem* item = mainTree->currentItem();
        lost
            << tr("на странице «%1» есть изменения, не примененные к настройкам").arg(item ? item->text(0) : QString());
    }
    if (SettingsChangedSinceKept()) {
        lost << tr("настройки изменены и не сохранены ни в файл, ни в трекер");
    }
    // An exchange counts only when busy and it is stepwise, has a close question, or has work
    // queued behind it.
    if (device_.Busy() && (device_.Stepwise() || !device_.CloseQuestion().isEmpty() || device_.Queued() > 0)) {
        lost << tr("идет обмен с трекером (%1): он будет прерван").arg(device_.StatusText());
    }
    if (const pages::LogPage* log = LogWithUnsavedRecords()) {
        lost << tr("считанный журнал трекера (записей: %1) не сохранен в файл").arg(log->UnsavedRecords());
    }
    return lost;
}

// Adds the port in brackets once a tracker has been seen, e.g. " - настройки записаны в трекер
// (COM3)".
QString MainWindow::TrackerCaption(const QString& said) const {
    return tracker_.port.isEmpty() ? said : said + QStringLiteral(" (") + tracker_.port + QStringLiteral(")");
}

void MainWindow::ForgetImportSummary() {
    // The summary belongs to its import: the next operation takes it away.
    statusBar()->clearMessage();
    importNotesButton_->setVisible(false);
}

// The load runs on the device thread and reports through the callback. A stopped load is silent
// and any other failure shows a message. On success the text is read into settings_ through the
// option manager's value list, pages are refreshed, the loaded image becomes the baseline, and the
// caption names the tracker.
void MainWindow::StartLoad() {
    ForgetImportSummary();
    device_.Start(LoadSettingsOperation([this](device::Result result, const QString& failure, const std::string& text) {
        // Only Ok counts as a load; LoadFromDevice reads this flag.
        lastLoadOk_ = result == device::Result::Ok;
        if (!lastLoadOk_) {
            if (result != device::Result::Stopped) dialogs_.Failure(tr("Загрузка не возможна"), failure);
            return;
        }
        settings::PC_OptionManager manager(settings_);
        settings::ReadSettingsText(manager.ValueList(), text);
        MarkLoaded();
        RefreshCurrentPage();
        // What the tracker holds is not lost by closing.
        settingsSource_ = tr("загружены из трекера");
        MarkSettingsKept();
        fileInCaption_ = false;
        SetCaptionSuffix(TrackerCaption(tr(" - настройки загружены из трекера")));
    }));
}

// Blocks until the device thread is idle. The flag is cleared first, so a load that never reports
// counts as failed.
bool MainWindow::LoadFromDevice() {
    lastLoadOk_ = false;
    StartLoad();
    device_.WaitIdle();
    return lastLoadOk_;
}

void MainWindow::onLoadFromTrackerTriggered() {
    // While an exchange runs the action is off; started all the same (a
    // script), the load waits its turn on the device thread.
    if (!dialogs_.Ask(Attention(), tr("Загрузить настройки из устройства?"), Buttons::OkCancel)) return;
    StartLoad();
}

// Page edits must store first, and Cancel there stops the write.
void MainWindow::onWriteToTrackerTriggered() {
    if (!StoreModifiedPage(false)) return;
    if (!dialogs_.Ask(Attention(), tr("Записать настройки в устройство?"), Buttons::OkCancel)) return;
    ForgetImportSummary();
    // The image is copied when the write starts. NoteWritten gets that copy only when
    // StartSafeWrite reports it written.
    StartSafeWrite(device_, dialogs_, settings_, tr("Ошибка"), [this, sent = settings_](bool written) {
        if (written) NoteWritten(sent);
    });
}

// The stop button, progress bar and status text follow the busy state together, and the actions
// are recomputed.
void MainWindow::OnDeviceBusy(bool busy) {
    UpdateActions();
    stopButton_->setVisible(busy);
    progress_->setVisible(busy);
    statusText_->setVisible(busy);
}

// With total 10 and done 3 the bar is 30% full.
void MainWindow::OnDeviceProgress(int done, int total) {
    progress_->setRange(0, total);  // 0 of 0: a busy indicator
    progress_->setValue(done);
}

void MainWindow::onStopTriggered() {
    // As its starter asked; otherwise a sequence stops before its next
    // request, and the window stops waiting for a single exchange under
    // way, whose late reply is then discarded.
    if (device_.StopByStarter()) return;
    if (device_.Stepwise()) {
        device_.Stop();
    } else {
        device_.Abandon();
    }
}

// Writing also needs loaded settings. Saving to a file needs only loaded settings, even while an
// exchange runs.
void MainWindow::UpdateActions() {
    // What would start an exchange is off while one runs, the wizard too.
    const bool idle = !device_.Busy();
    loadFromTrackerAction->setEnabled(idle);
    // Nothing to write before a load, import or wizard run.
    writeToTrackerAction->setEnabled(idle && settingsLoaded_);
    showWizardAction->setEnabled(idle);
    saveToFileAction->setEnabled(settingsLoaded_);
}

MainWindow::~MainWindow() {
    // Nothing queued or running may report to a window that is gone.
    device_.AbandonAll();
}

// The wizard is made on first use and kept, so its state lasts between openings. Its host
// callbacks mark the settings it makes as unsaved (and may jump to "Связь"), route its writes
// through NoteWritten, and tell whether settings are loaded.
QuickSetupWizard* MainWindow::Wizard() {
    if (!wizard_) {
        WizardHost host{settings_,
                        dialogs_,
                        &device_,
                        [this](bool openEditor) {
                            settingsSource_ = tr("созданы мастером быстрой настройки");
                            MarkUnsaved();
                            // "Открыть в редакторе": show the settings the wizard made;
                            // without it the current page stays (refreshed).
                            if (openEditor) SelectNode(QStringLiteral("Связь"));
                        },
                        [this](const settings::SettingsImage& written) { NoteWritten(written); },
                        [this] { return settingsLoaded_; }};
        wizard_ = std::make_unique<QuickSetupWizard>(std::move(host), this);
    }
    return wizard_.get();
}

void MainWindow::onShowWizardTriggered() { Wizard()->exec(); }

// Page edits are stored first so the comparison sees them, and Cancel stops.
void MainWindow::onCompareWithFileTriggered() {
    if (!StoreModifiedPage(false)) return;
    const auto path = dialogs_.OpenFile(SettingsFilter(), QStringLiteral("txt"));
    if (!path) return;
    // The file is read into an image of its own, so settings_ is untouched. A read error only
    // shows a message.
    settings::SettingsImage file = settings::ZeroImage();
    if (auto error = settings::ReadSettingsFile(tools::ToPath(*path), file))
        return dialogs_.Error(FromUtf8(error->Message()));
    settings::SettingsImage shown = settings_;
    // A double click in the dialog selects the variable's page through SelectNode.
    DifferencesDialog form(
        settings::DiffImages(shown, file), *path, [this](const QString& node) { SelectNode(node); }, this);
    if (ShowDiff) ShowDiff(form);
}

// ImportFile names the file in the caption and makes it the baseline. MarkUnsaved then replaces
// that caption with "not saved" and hides the import summary. The source text is set after
// ImportFile, which writes its own.
void MainWindow::onRestoreBackupTriggered() {
    const auto path = ChooseBackup ? ChooseBackup() : std::nullopt;
    if (!path) return;
    if (!ImportFile(*path)) return;
    settingsSource_ = tr("восстановлены из резервной копии %1").arg(*path);
    MarkUnsaved();
}

// Turning off detaches the trace at once. Turning on asks for a file first.
void MainWindow::onTraceToggled(bool on) {
    if (!on) {
        device_.SetTrace(nullptr);
        statusBar()->showMessage(tr("Журнал обмена остановлен"), 10000);
        return;
    }
    // A cancelled file dialog or a failed open unchecks the action again.
    const auto path = dialogs_.SaveFile(tr("Журнал обмена | *.txt"), QStringLiteral("txt"));
    auto trace = std::make_shared<device::FileTrace>();
    std::optional<settings::FileError> error;
    if (path) error = trace->Open(tools::ToPath(*path));
    if (!path || error) {
        if (error) dialogs_.Error(FromUtf8(error->Message()));
        const QSignalBlocker quiet(traceAction);  // no second round through this handler
        traceAction->setChecked(false);
        return;
    }
    // The device thread takes the open trace and writes each frame to it until it is turned off.
    device_.SetTrace(std::move(trace));
    statusBar()->showMessage(tr("Журнал обмена пишется в файл %1").arg(*path), 10000);
}

// The first node matching either title is selected. That change goes through OnCurrentItemChanged,
// so the page being left may still refuse. No match does nothing.
void MainWindow::SelectNode(const QString& text) {
    // By the title as written (the settings' descriptions name the pages
    // so) or as shown.
    for (QTreeWidgetItemIterator it(mainTree); *it; ++it) {
        if ((*it)->data(0, kTitleRole).toString() == text || (*it)->text(0) == text) {
            mainTree->setCurrentItem(*it);
            return;
        }
    }
}

// Needs loaded settings and a confirmed question before the input is chosen.
void MainWindow::onAddIgnitionTriggered() {
    if (!settingsLoaded_) {
        dialogs_.Message(tr("Ошибка"),
                         tr("Перед запуском мастера необходимо загрузить\nнастройки из файла или устройства"));
        return;
    }
    if (!dialogs_.Ask(Attention(),
                      tr("Данный мастер добавляет в редактируемый файл настроек действия\nнужные для "
                         "регистрации событий включения и выключения зажигания.\nПосле окончания работы "
                         "мастера сохраните настройки в файл или \nзапишите в трекер."),
                      Buttons::OkCancel)) {
        return;
    }
    const int input = ChooseIgnitionInput ? ChooseIgnitionInput() : 0;
    // Only inputs 2 to 5 go on. ShowIgnitionForm returns 0 on cancel, and so does an empty hook.
    if (input < 2 || input > 5) return;  // cancelled, or no input chosen
    // The page is refreshed even when the rule list is full and nothing was added.
    if (!rules::AddIgnitionRules(settings_, input)) {
        dialogs_.Message(tr("Ошибка"), tr("Достигнуто максимальное количество событий"));
    }
    RefreshCurrentPage();
}

// Modal; 0 when cancelled, otherwise the input the form reports.
int MainWindow::ShowIgnitionForm() {
    pages::IgnitionRuleDialog form(this);
    // Centred over the main window.
    form.move(x() + width() / 2 - form.width() / 2, y() + height() / 2 - form.height() / 2);
    if (form.exec() != QDialog::Accepted) return 0;
    return form.ChosenInput();
}

// With nothing to lose the window closes at once. Otherwise a numbered list of answers is built
// from what can be saved, and the answer index decides.
void MainWindow::closeEvent(QCloseEvent* event) {
    const QStringList lost = WhatClosingLoses();
    if (!lost.isEmpty()) {
        // What can be saved is offered: the settings, the log read, or both.
        pages::LogPage* log = LogWithUnsavedRecords();
        const bool logLost = log != nullptr;
        const bool settingsLost = SettingsWouldBeLost();
        QStringList answers;
        // The buttons are built in order. With both lost: [settings, log, leave, cancel], so leave
        // = 2 and cancel = 3. With only the log: [log, leave, cancel], so leave = 1. With only an
        // exchange: [leave, cancel], so leave = 0.
        if (settingsLost) answers << tr("Сохранить в файл...");
        if (logLost) answers << tr("Сохранить журнал...");
        const int leave = static_cast<int>(answers.size());
        answers << tr("Выйти без сохранения") << tr("Отмена");
        const int cancel = leave + 1;
        const QString question = settingsLost && logLost ? tr("Сохранить настройки и журнал перед выходом?")
                                 : logLost ? tr("Сохранить журнал в файл перед выходом?")
                                 : settingsLost ? tr("Сохранить настройки в файл перед выходом?")
                                                : tr("Выйти?");
        const int answer = dialogs_.Choose(Attention(),
                                           tr("При выходе будет потеряно:\n- ") + lost.join(QStringLiteral(";\n- ")) +
                                               QStringLiteral(".\n\n") + question,
                                           answers, cancel, cancel);
        // "Сохранить в файл..." saves the settings and then offers the log;
        // "Сохранить журнал..." saves the log alone.
        const auto save = [&] {
            // Answer 0 saves the settings only when they are lost. With only the log lost, answer
            // 0 is the log's button and falls through to saving it. A failed or cancelled save
            // keeps the window open.
            if (settingsLost && answer == 0 && !(StoreModifiedPage(false) && SaveSettingsToFile())) return false;
            return !logLost || log->SaveLogToFile();
        };
        // Closing goes ahead on "leave", or on a save button whose saves all succeed. Anything
        // else, including an answer outside the list, ignores the event.
        const bool saving = answer >= 0 && answer < leave;
        if (answer != leave && !(saving && save())) {
            event->ignore();
            return;
        }
    }
    // Nothing more is sent; the device thread ends the exchange under way
    // on its own and its result is dropped.
    device_.AbandonAll();
    event->accept();
}

// Reads straight into settings_. A successful read makes the file the caption, the source and the
// baseline, then builds the status-bar summary. The details go to importNotes_, shown by the
// "Подробнее..." button only when there are any.
bool MainWindow::ImportFile(const QString& path) {
    // A file that is refused changes nothing: not the settings, nor the
    // caption, nor the status bar. The caption names the file once it is read.
    settings::SettingsFileNotes notes;
    // An error shows its message and stops before the caption, the source and the status bar
    // change.
    if (auto error = settings::ReadSettingsFile(tools::ToPath(path), settings_, &notes)) {
        dialogs_.Error(FromUtf8(error->Message()));
        return false;
    }
    fileInCaption_ = true;
    SetCaptionSuffix(tr(" - файл настроек (") + path + QStringLiteral(")"));
    settingsSource_ = tr("открыты из файла %1").arg(path);
    RefreshCurrentPage();
    MarkLoaded();
    MarkSettingsKept();
    // The import asks nothing; what the file sets, and what it did not
    // store as written, is said in the status bar, the list on request.
    QStringList parts{tr("Файл задает переменных: %1, остальные — значения по умолчанию").arg(notes.namedVariables)};
    // The summary parts are joined with "; "; each count appears only when it is not zero.
    if (!notes.changedValues.empty()) {
        parts << tr("значений записано не так, как в файле: %1").arg(notes.changedValues.size());
    }
    if (notes.Skipped() > 0) {
        parts << tr("пропущено строк файла: %1 (не задают переменную или слишком длинные)").arg(notes.Skipped());
    }
    importNotes_.clear();
    // Which reading of its letters was taken: the file's own bytes decide
    // (code page 1251 unless they are surely UTF-8).
    if (const QString reading = FromUtf8(notes.EncodingNote()); !reading.isEmpty()) {
        // A non-empty encoding note goes both into the summary and at the head of the details.
        parts << reading;
        importNotes_ << reading;
    }
    // After it, the details list the changed values, then unknown lines, then lines too long.
    for (const auto& list : {notes.changedValues, notes.unknownLines, notes.longLines}) {
        for (const std::string& line : list) importNotes_ << FromUtf8(line);
    }
    // The button stays hidden when there are no details.
    importNotesButton_->setVisible(!importNotes_.isEmpty());
    statusBar()->showMessage(parts.join(QStringLiteral("; ")));
    return true;
}

void MainWindow::ShowImportNotes() { dialogs_.Message(tr("Импорт настроек"), importNotes_.join('\n')); }

void MainWindow::onOpenFileTriggered() {
    const auto path = dialogs_.OpenFile(SettingsFilter(), QStringLiteral("txt"));
    if (path) ImportFile(*path);
}

void MainWindow::onSaveToFileTriggered() { SaveSettingsToFile(); }

// False on a cancelled dialog or a write error, and closeEvent then keeps the window open. On
// success the file becomes the baseline and the caption names it.
bool MainWindow::SaveSettingsToFile() {
    const auto path = dialogs_.SaveFile(SettingsFilter(), QStringLiteral("txt"));
    if (!path) return false;
    if (auto error = settings::WriteSettingsFile(tools::ToPath(*path), settings_)) {
        dialogs_.Error(FromUtf8(error->Message()));
        return false;
    }
    MarkSettingsKept();
    ForgetImportSummary();
    fileInCaption_ = true;
    SetCaptionSuffix(tr(" - файл настроек (") + *path + QStringLiteral(")"));
    return true;
}

void MainWindow::onOpenHistoryTriggered() {
    HistoryDialog history(this);
    // Centred: with the window at x = 100, 821 wide, and the dialog 513 wide, it goes to x = 100 +
    // 154 = 254.
    history.move(x() + (width() - history.width()) / 2, y() + (height() - history.height()) / 2);
    history.exec();
}

// The device thread's JournalThread is passed on; JournalDialog accepts a null one.
void MainWindow::onJournalTriggered() {
    JournalDialog journal(dialogs_, device_.Journal(), journal::Journal::DefaultLocalFile(), this);
    ShowJournal(journal);
}

void MainWindow::onStationTriggered() {
    // The station serves the ports itself: the window's own exchanges wait.
    if (device_.Busy()) {
        // Refused while the device is busy, naming the exchange under way.
        dialogs_.Message(tr("Серийная настройка"), tr("Трекер занят (%1). Серийную настройку можно начать, когда обмен "
                                                      "закончится.")
                                                       .arg(device_.StatusText()));
        return;
    }
    // The station dialog gets the device thread's JournalThread; the window's own exchanges wait
    // while it runs.
    StationDialog station(dialogs_, device_.Journal(), this);
    ShowStation(station);
}

// The code list is written with the program's version; only a write error is reported.
void MainWindow::onExportCodeListTriggered() {
    const auto path = dialogs_.SaveFile(tr("текстовыt файлы | *.txt"), QStringLiteral("txt"));
    if (!path) return;
    if (auto error = rules::WriteCodeList(tools::ToPath(*path), texts_.version.toStdString())) {
        dialogs_.Error(FromUtf8(error->Message()));
    }
}

// Maps the selected page to a guide section. No node, the root, and any id not listed give
// "index", and the grid pages share "grids".
QString MainWindow::GuideSection() const {
    const QTreeWidgetItem* node = mainTree->currentItem();
    if (!node || !node->parent()) return QStringLiteral("index");
    switch (static_cast<PageId>(node->data(0, kPageIdRole).toInt())) {
        case PageId::Update: return QStringLiteral("firmware");
        case PageId::Log: return QStringLiteral("log");
        case PageId::Diagnostic: return QStringLiteral("diagnostics");
        case PageId::Settings: return QStringLiteral("settings");
        case PageId::Connection: return QStringLiteral("connection");
        case PageId::InputsOutputs: return QStringLiteral("inputs-outputs");
        case PageId::OutgoingSms:
        case PageId::UssdRequests:
        case PageId::Commands:
        case PageId::Phones:
        case PageId::Timers:
        case PageId::ModeNames: return QStringLiteral("grids");
        case PageId::TrackQuality: return QStringLiteral("track");
        case PageId::Rules: return QStringLiteral("rules");
    }
    return QStringLiteral("index");
}

// One guide window is made on first use and reused. It is shown without blocking, raised, and
// opened on the current page's section.
void MainWindow::onGuideTriggered() {
    if (!guide_) guide_ = new HelpWindow(this);
    guide_->ShowSection(GuideSection());
    guide_->show();
    guide_->raise();
}

// Lists the program's version, the Qt version, and the backup and journal locations.
void MainWindow::onAboutTriggered() {
    const QString journal = QString::fromStdString(settings::PathText(journal::Journal::DefaultLocalFile()));
    dialogs_.Message(tr("О программе"),
                     tr("Конфигуратор трекера Z51, версия %1\n"
                        "Лицензия: Apache License 2.0 (в поставке с Qt Charts - GNU GPL 3)\n"
                        "Qt %2\n"
                        "Резервные копии настроек: %3\n"
                        "Журнал настройки трекеров: %4")
                         .arg(QCoreApplication::applicationVersion(), QString::fromLatin1(qVersion()),
                              QString::fromStdString(settings::PathText(tools::BackupFolder())), journal));
}

// Both check marks are set by hand, so a click on the checked entry, which would uncheck it,
// leaves it checked.
void MainWindow::onLanguageChosen(Language language) {
    russianAction->setChecked(language == Language::Russian);
    englishAction->setChecked(language == Language::English);
    // Nothing happens when the choice is both remembered and running. Choosing the running
    // language back after picking another only remembers it, with no notice.
    if (RememberedLanguage() == language && CurrentLanguage() == language) return;
    RememberLanguage(language);
    if (language != CurrentLanguage()) {
        // Every window already made speaks the old language: the new one
        // comes with the next start. Said in both, so that it is read.
        dialogs_.Message(QStringLiteral("Язык / Language"),
                         QStringLiteral("Язык сменится при следующем запуске программы.\n"
                                        "The language changes the next time the program starts."));
    }
}

}  // namespace z51::app
