// The main window with scripted dialogs, headless.

#include "app/MainWindow.h"
#include "app/OverviewPage.h"
#include "device/Z51Device.h"
#include "pages/ConnectionPage.h"
#include "pages/DiagnosticChart.h"
#include "pages/DiagnosticPage.h"
#include "pages/FirmwarePage.h"
#include "pages/LogPage.h"
#include "pages/TrackPage.h"
#include "platform/QtTranslations.h"
#include "serial/VcomLink.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"
#include "settings/temp_dir.h"
#include "settings/test_images.h"
#include "support/device_pages.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

using app::MainWindow;
using pages::TrackPage;

const QString kBase = QStringLiteral("ORTEX Z51     Версия: 000.009");

// A window over a device on `port` (a missing port when empty).
struct Window {
    explicit Window(const std::string& port = "/dev/z51-no-such-port")
        : store(port),
          device(DeviceOn(store)),
          settings(settings::ZeroImage()),
          form(device, dialogs, settings, {QStringLiteral("ORTEX Z51"), QStringLiteral("000.009")}) {}

    QTreeWidgetItem* Node(const QString& text) {
        for (QTreeWidgetItemIterator it(form.Tree()); *it; ++it) {
            if ((*it)->text(0) == text) return *it;
        }
        return nullptr;
    }
    void Select(const QString& text) { form.Tree()->setCurrentItem(Node(text)); }
    QString Selected() const { return form.Tree()->currentItem() ? form.Tree()->currentItem()->text(0) : QString(); }
    TrackPage* Track() const { return dynamic_cast<TrackPage*>(form.CurrentPage()); }
    void Import(const std::filesystem::path& file) {
        dialogs.texts.push_back(QString::fromStdString(file.string()));
        form.onOpenFileTriggered();
    }
    // "Записать в устройство" answered OK, with what was shown before forgotten.
    void WriteToTracker() {
        dialogs.shown.clear();
        dialogs.answers = {true};
        form.onWriteToTrackerTriggered();
        device.WaitIdle();
    }

    ScriptedDialogs dialogs;
    device::MemoryPortStore store;  // used on the device thread only
    app::DeviceThread device;
    settings::SettingsImage settings;
    MainWindow form;
};

TEST(MainForm, TreeNodesInOrder) {
    Window w;
    QStringList texts;
    for (QTreeWidgetItemIterator it(w.form.Tree()); *it; ++it) texts << (*it)->text(0);
    EXPECT_EQ(texts, (QStringList{"ORTEX Z51", "Обновление", "Журнал", "Диагностика", "Настройки", "Связь",
                                  "Входы и выходы", "Исходящие SMS", "Запросы USSD", "Команды", "Телефоны", "Таймеры",
                                  "Названия режимов", "Качество трека", "События"}));
    EXPECT_TRUE(w.Node("ORTEX Z51")->isExpanded());
    EXPECT_TRUE(w.Node("Настройки")->isExpanded());
    EXPECT_EQ(w.Node("Качество трека")->parent(), w.Node("Настройки"));
    EXPECT_EQ(w.Node("События")->parent(), w.Node("ORTEX Z51"));
}

TEST(MainForm, CaptionAndActionsFollowTheSettingsState) {
    TempDir dir;
    Window w;
    EXPECT_EQ(w.form.windowTitle(), kBase + " - файл настроек не загружен!");
    EXPECT_FALSE(w.form.saveToFileAction->isEnabled());
    EXPECT_FALSE(w.form.writeToTrackerAction->isEnabled());
    EXPECT_TRUE(w.form.openFileAction->isEnabled());
    EXPECT_TRUE(w.form.loadFromTrackerAction->isEnabled());

    WriteBytes(dir / "in.txt", "TrackMode=3\r\nMinSpeedSet=25\r\n");
    w.Import(dir / "in.txt");
    const QString in = QString::fromStdString((dir / "in.txt").string());
    EXPECT_EQ(w.dialogs.shown.back().text, "текстовые файлы настроек трекера | *.txt");
    EXPECT_EQ(w.form.windowTitle(), kBase + " - файл настроек (" + in + ")");
    EXPECT_TRUE(w.form.saveToFileAction->isEnabled());
    EXPECT_TRUE(w.form.writeToTrackerAction->isEnabled());
    EXPECT_EQ(w.settings.TrackMode, 3);
    EXPECT_EQ(w.settings.MinSpeedSet, 25);
    EXPECT_EQ(w.settings.timers[0].period, 60000) << "the rest is reset to defaults";

    const QString out = QString::fromStdString((dir / "out.txt").string());
    w.dialogs.texts.push_back(out);
    w.form.onSaveToFileTriggered();
    EXPECT_EQ(ReadBytes(dir / "out.txt"), "TrackMode=3\r\nMinSpeedSet=25\r\n");
    EXPECT_EQ(w.form.windowTitle(), kBase + " - файл настроек (" + out + ")");

    w.form.MarkUnsaved();
    EXPECT_EQ(w.form.windowTitle(), kBase + " - файл настроек не сохранен");
}

TEST(MainForm, FileErrorsAreReportedAndChangeNothing) {
    TempDir dir;
    Window w;
    w.settings.TrackMode = 7;
    w.Import(dir / "missing.txt");
    ASSERT_EQ(w.dialogs.shown.back().kind, "error");
    EXPECT_TRUE(w.dialogs.shown.back().text.contains("missing.txt"));
    EXPECT_EQ(w.settings.TrackMode, 7);
    EXPECT_FALSE(w.form.SettingsLoaded());
    EXPECT_EQ(w.form.windowTitle(), kBase + " - файл настроек не загружен!") << "a refused file changes no caption";

    WriteBytes(dir / "in.txt", "TrackMode=1\r\n");
    w.Import(dir / "in.txt");
    const QString before = w.form.windowTitle();
    w.dialogs.texts.push_back(QString::fromStdString((dir / "no" / "out.txt").string()));
    w.form.onSaveToFileTriggered();
    EXPECT_EQ(w.dialogs.shown.back().kind, "error");
    EXPECT_EQ(w.form.windowTitle(), before);
}

TEST(MainForm, PanelVisibilityAndPages) {
    Window w;
    w.Select("Связь");
    EXPECT_FALSE(w.form.PagePanel()->isVisibleTo(&w.form)) << "nothing to show before settings are loaded";
    w.Select("Журнал");
    EXPECT_TRUE(w.form.PagePanel()->isVisibleTo(&w.form));
    w.Select("Качество трека");
    ASSERT_NE(w.Track(), nullptr);
    EXPECT_FALSE(w.form.PagePanel()->isVisibleTo(&w.form));
    w.form.MarkLoaded();
    EXPECT_TRUE(w.form.PagePanel()->isVisibleTo(&w.form));
    w.Select("Настройки");
    EXPECT_NE(dynamic_cast<app::OverviewPage*>(w.form.CurrentPage()), nullptr) << "the overview, not an empty panel";
}

// Leaving a modified page: Cancel drops the edits, OK stores them, and a
// page that cannot store keeps the selection.
TEST(MainForm, LeavingAModifiedPage) {
    Window w;
    w.form.MarkLoaded();
    w.settings.MinSpeedSet = 10;
    w.settings.TrackMode = 2;

    w.Select("Качество трека");
    w.Track()->minSpeedEdit->setText("30");
    ASSERT_TRUE(w.Track()->IsModified());
    w.dialogs.answers = {false};
    w.Select("Связь");
    EXPECT_EQ(w.dialogs.shown.back().text, "Данные изменены, Сохранить данные?");
    EXPECT_EQ(w.dialogs.shown.back().title, "Внимание");
    EXPECT_EQ(w.Selected(), "Связь");
    EXPECT_EQ(w.settings.MinSpeedSet, 10);

    w.Select("Качество трека");
    w.Track()->minSpeedEdit->setText("30");
    w.dialogs.answers = {true};
    w.Select("Таймеры");
    EXPECT_EQ(w.Selected(), "Таймеры");
    EXPECT_EQ(w.settings.MinSpeedSet, 30);

    w.Select("Качество трека");
    w.Track()->CountryRB->click();
    w.Track()->minSpeedEdit->setText("abc");
    w.dialogs.answers = {true};
    w.Select("Телефоны");
    EXPECT_EQ(w.Selected(), "Качество трека");
    ASSERT_NE(w.Track(), nullptr);
    EXPECT_TRUE(w.Track()->IsModified());
    EXPECT_EQ(w.dialogs.shown.back().title, "Ошибка данных");
    EXPECT_EQ(w.dialogs.shown.back().text, "abc  не является целым числом.");
}

TEST(MainForm, NoTrackerMeansNoLoad) {
    Window w;
    w.settings.TrackMode = 3;
    const QString caption = w.form.windowTitle();
    w.dialogs.answers = {true};
    w.form.onLoadFromTrackerTriggered();
    w.device.WaitIdle();
    EXPECT_EQ(w.dialogs.shown.front().text, "Загрузить настройки из устройства?");
    EXPECT_EQ(w.dialogs.shown.back().title, "Загрузка не возможна");
    // The common failure text first, then the port and the reason.
    EXPECT_TRUE(w.dialogs.shown.back().text.startsWith("Устройство не подключено или занято\n"));
    EXPECT_TRUE(w.dialogs.shown.back().text.contains("Порт")) << w.dialogs.shown.back().text.toStdString();
    EXPECT_EQ(w.form.windowTitle(), caption);
    EXPECT_EQ(w.settings.TrackMode, 3);
    EXPECT_FALSE(w.form.SettingsLoaded());
}

TEST(MainForm, LoadEditWriteAndReadBackThroughTheSimulator) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    Window w(sim.link());
    w.Select("Качество трека");
    w.Track()->minSpeedEdit->setText("99");  // unstored edits are dropped by a load, without a question
    w.dialogs.answers = {true};
    w.form.onLoadFromTrackerTriggered();
    w.device.WaitIdle();
    EXPECT_EQ(w.dialogs.shown.size(), 1u);
    // Where the settings came from, not "not saved".
    const QString link = QString::fromStdString(sim.link());
    EXPECT_EQ(w.form.windowTitle(), kBase + " - настройки загружены из трекера (" + link + ")");
    EXPECT_EQ(settings::FieldText(w.settings.AccesPointName), "internet");
    EXPECT_FALSE(w.Track()->IsModified());
    EXPECT_EQ(w.Track()->minSpeedEdit->text(), "10");

    w.Track()->CountryRB->click();
    w.Track()->minSpeedEdit->setText("25");
    // A modified page and Cancel: nothing is written and nothing more asked.
    w.dialogs.answers = {false};
    w.dialogs.shown.clear();
    w.form.onWriteToTrackerTriggered();
    EXPECT_EQ(w.dialogs.shown.size(), 1u);

    w.dialogs.answers = {true, true};
    w.form.onWriteToTrackerTriggered();
    w.device.WaitIdle();
    EXPECT_EQ(w.dialogs.shown.back().title, "Сообщение");
    EXPECT_EQ(w.dialogs.shown.back().text, "Настройки записаны и проверены.");
    EXPECT_EQ(w.form.windowTitle(), kBase + " - настройки записаны в трекер (" + link + ")");

    device::MemoryPortStore store(sim.link());
    device::Z51_Device reader(std::make_unique<serial::VcomLink>(), &store, nullptr);
    std::string text;
    ASSERT_EQ(reader.ReadSettings(text), device::Result::Ok);
    EXPECT_NE(text.find("TrackMode=3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("MinSpeedSet=25\n"), std::string::npos) << text;
    EXPECT_NE(text.find("AccesPointName=internet\n"), std::string::npos) << text;
}

TEST(MainForm, CodeListAndHistory) {
    TempDir dir;
    Window w;
    w.dialogs.texts.push_back(QString::fromStdString((dir / "codes.txt").string()));
    w.form.onExportCodeListTriggered();
    EXPECT_EQ(w.dialogs.shown.back().text, "текстовыt файлы | *.txt");
    EXPECT_EQ(ReadBytes(dir / "codes.txt").substr(0, 6), "\xD1\xEF\xE8\xF1\xEE\xEA");
    EXPECT_FALSE(w.form.SettingsLoaded());
}

}  // namespace
}  // namespace z51::testing

namespace z51::testing {
namespace {

QString EntryText(QAction* action) { return action->isSeparator() ? QStringLiteral("-") : action->text(); }

// The menus, entry by entry, as the user sees them (separators as "-").
TEST(MainForm, MenusListTheirEntriesInOrder) {
    Window w;
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"Файл",
         {"Создать ноый файл настройки ...", "Загрузить из устройства", "Открыть из файла...", "-",
          "Записать в устройство", "Сохранить в файл...", "Сравнить с файлом...", "Восстановить из резервной копии...",
          "-", "Журнал настройки трекеров...", "История версий программы ..",
          "Экспорт кодов событий и списка переменных ..", "Журнал обмена...", "-", "Выход"}},
        {"Инструменты",
         {"Мастер быстрой настройки", "Добавить контроль зажигания (для подсчета моточасов)", "-",
          "Серийная настройка..."}},
        {"Вид", {"Язык / Language"}},
        {"Справка", {"Руководство пользователя", "-", "О программе"}},
    };
    const QList<QAction*> menus = w.form.menuBar()->actions();
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t m = 0; m < expected.size(); ++m) {
        SCOPED_TRACE(expected[m].first.toStdString());
        EXPECT_EQ(menus[static_cast<qsizetype>(m)]->text(), expected[m].first);
        QStringList entries;
        for (QAction* a : menus[static_cast<qsizetype>(m)]->menu()->actions()) entries << EntryText(a);
        EXPECT_EQ(entries, expected[m].second);
    }
}

// "Журнал обмена..." writes every frame of the exchanges that follow into
// the file chosen, until it is switched off; a file that cannot be opened is
// named and leaves the trace off.
TEST(MainForm, TraceWritesTheExchangesUntilSwitchedOff) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    Window w(sim.link());
    TempDir dir;
    const auto load = [&] {
        w.dialogs.answers = {true};
        w.form.onLoadFromTrackerTriggered();
        w.device.WaitIdle();
    };
    w.dialogs.texts = {QString::fromStdString((dir / "trace.txt").string())};
    w.form.traceAction->trigger();
    EXPECT_TRUE(w.form.traceAction->isChecked());
    load();
    const std::string traced = ReadBytes(dir / "trace.txt");
    EXPECT_NE(traced.find("  -> MSG_TYPE_REQUEST_SETTINGS ("), std::string::npos) << traced;
    EXPECT_NE(traced.find("  <- MSG_TYPE_SETTINGS ("), std::string::npos) << traced;

    w.form.traceAction->trigger();
    EXPECT_FALSE(w.form.traceAction->isChecked());
    load();
    EXPECT_EQ(ReadBytes(dir / "trace.txt"), traced) << "nothing after it was switched off";

    WriteBytes(dir / "a-file", "");
    w.dialogs.texts = {QString::fromStdString((dir / "a-file" / "trace.txt").string())};
    const std::size_t shown = w.dialogs.shown.size();
    w.form.traceAction->trigger();
    EXPECT_FALSE(w.form.traceAction->isChecked());
    ASSERT_EQ(w.dialogs.shown.size(), shown + 2);  // the file dialog, then the error
    EXPECT_EQ(w.dialogs.shown.back().kind, "error");
    EXPECT_TRUE(w.dialogs.shown.back().text.contains("a-file")) << w.dialogs.shown.back().text.toStdString();
}

// Enter answers OK or Yes, except before what cannot be undone.
TEST(MainForm, QuestionsDefaultToProceedUnlessIrreversible) {
    struct Case {
        app::Buttons buttons;
        app::DefaultAnswer answer;
        int defaultButton;
    };
    const Case cases[] = {
        {app::Buttons::OkCancel, app::DefaultAnswer::Proceed, QMessageBox::Ok},
        {app::Buttons::OkCancel, app::DefaultAnswer::Safe, QMessageBox::Cancel},
        {app::Buttons::YesNo, app::DefaultAnswer::Proceed, QMessageBox::Yes},
        {app::Buttons::YesNo, app::DefaultAnswer::Safe, QMessageBox::No},
    };
    for (const Case& c : cases) EXPECT_EQ(app::ButtonsFor(c.buttons, c.answer).defaultButton, c.defaultButton);

    // "Данные изменены, Сохранить данные?": Enter keeps the page's edits.
    Window w;
    w.settings = settings::testing::DefaultImage();
    w.form.MarkLoaded();
    w.Select("Качество трека");
    ASSERT_NE(w.Track(), nullptr);
    w.Track()->minSpeedEdit->setText("77");
    w.Select("Связь");
    ASSERT_FALSE(w.dialogs.shown.empty());
    EXPECT_EQ(w.dialogs.shown.back().text, "Данные изменены, Сохранить данные?");
    EXPECT_EQ(w.dialogs.shown.back().defaultAnswer, app::DefaultAnswer::Proceed);
}

TEST(MainForm, QtOwnTextsAreRussian) {
    ASSERT_TRUE(tools::InstallQtTranslations(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
    // Whatever the user's locale (the tests run under C): sizes and month
    // names in the file dialog follow the default locale, Russian.
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
    EXPECT_EQ(QLocale().monthName(12), "декабря");
    // A text the Russian translation of Qt 6.4 lacks, which the file dialog shows for every folder.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), "Папка");
}

// A file that is not a settings file changes nothing; skipped lines of a
// good one are counted in the status bar, without a dialog.
// No tracker on the port: the write says so and stops; nothing is asked
// about writing without a backup, which could not help.
TEST(MainForm, NoTrackerMeansNoWriteAndNoBackupQuestion) {
    TempDir dir;
    Window w;
    WriteBytes(dir / "in.txt", "ServerPort=9000\r\n");
    w.Import(dir / "in.txt");
    w.WriteToTracker();
    ASSERT_EQ(w.dialogs.shown.size(), 2u);
    EXPECT_EQ(w.dialogs.shown[0].text, "Записать настройки в устройство?");
    EXPECT_EQ(w.dialogs.shown[1].title, "Ошибка");
    EXPECT_TRUE(w.dialogs.shown[1].text.startsWith("Устройство не подключено или занято\n"))
        << w.dialogs.shown[1].text.toStdString();
}

// A text the settings text cannot carry would reach the tracker as its
// default (an empty APN): the write is refused before any byte goes out,
// naming the variable and its longest length.
TEST(MainForm, AWriteThatCannotCarryAValueIsRefusedBeforeSending) {
    TempDir dir;
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    Window w(sim.link());
    WriteBytes(dir / "long.txt", "AccesPointName=" + std::string(60, 'a') + "\r\nServerPort=9000\r\n");
    w.Import(dir / "long.txt");
    w.WriteToTracker();
    ASSERT_EQ(w.dialogs.shown.size(), 2u);
    EXPECT_EQ(w.dialogs.shown[1].title, "Ошибка");
    EXPECT_TRUE(w.dialogs.shown[1].text.contains("AccesPointName: 47 симв., помещается не больше 34"))
        << w.dialogs.shown[1].text.toStdString();
    device::MemoryPortStore store(sim.link());
    device::Z51_Device reader(std::make_unique<serial::VcomLink>(), &store, nullptr);
    std::string text;
    ASSERT_EQ(reader.ReadSettings(text), device::Result::Ok);
    EXPECT_NE(text.find("AccesPointName=internet\n"), std::string::npos) << "the tracker keeps its APN: " << text;
    EXPECT_EQ(text.find("ServerPort=9000"), std::string::npos) << "nothing was written";
}

// Showing the settings stores nothing: with every kept page made and the
// CAN box once on, a load, an import and a wizard's finish leave every
// variable they do not set as it was.
TEST(MainForm, KeptPagesNeverRewriteTheSettings) {
    TempDir dir;
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    Window w(sim.link());
    WriteBytes(dir / "can.txt", "HardwareOption=1\r\n");
    w.Import(dir / "can.txt");
    for (const char* page : {"Журнал", "Диагностика", "Обновление", "Связь"}) w.Select(page);
    ASSERT_NE(w.form.KeptPage("Журнал"), nullptr);

    const std::string file = "ServerPort=9000\r\n";
    WriteBytes(dir / "in.txt", file);
    w.Import(dir / "in.txt");
    EXPECT_EQ(settings::SettingsFileBytes(w.settings), file);

    w.dialogs.answers = {true};
    w.form.onLoadFromTrackerTriggered();
    w.device.WaitIdle();
    device::MemoryPortStore store(sim.link());
    device::Z51_Device reader(std::make_unique<serial::VcomLink>(), &store, nullptr);
    std::string text;
    ASSERT_EQ(reader.ReadSettings(text), device::Result::Ok);
    settings::SettingsImage held = settings::ImageFromSettingsText(text);
    EXPECT_EQ(settings::SettingsFileBytes(w.settings), settings::SettingsFileBytes(held));

    // As the wizard's finish: settings made elsewhere, then shown.
    w.settings = settings::ZeroImage();
    settings::PC_OptionManager(w.settings).ValueList().ResetDefaults();
    w.form.MarkUnsaved();
    EXPECT_EQ(settings::SettingsFileBytes(w.settings), "");
}

TEST(MainForm, ImportRefusesWhatIsNotSettingsAndCountsSkippedLines) {
    TempDir dir;
    Window w;
    w.settings = settings::testing::PopulatedImage(false);
    const settings::SettingsImage before = w.settings;
    WriteBytes(dir / "letter.txt", "Dear installer,\r\nhello.\r\n");
    w.Import(dir / "letter.txt");
    EXPECT_EQ(w.dialogs.shown.back().kind, "error");
    EXPECT_TRUE(w.dialogs.shown.back().text.contains("не является файлом настроек"));
    EXPECT_TRUE(settings::testing::SameImage(w.settings, const_cast<settings::SettingsImage&>(before)));
    EXPECT_FALSE(w.form.SettingsLoaded());

    WriteBytes(dir / "good.txt", "Event0=5\r\nNoSuchVariable=1\r\nmore words\r\n");
    const std::size_t shownBefore = w.dialogs.shown.size();
    w.Import(dir / "good.txt");
    EXPECT_EQ(w.dialogs.shown.size(), shownBefore + 1) << "only the file dialog";
    const QString summary =
        "Файл задает переменных: 1, остальные — значения по умолчанию; "
        "пропущено строк файла: 2 (не задают переменную или слишком длинные)";
    EXPECT_EQ(w.form.statusBar()->currentMessage(), summary);

    // A refused file after a good one leaves the settings, the caption and
    // the status bar as they were.
    const QString caption = w.form.windowTitle();
    const settings::SettingsImage good = w.settings;
    std::string elf(
        "\x7F"
        "ELF\x02\x01\x01\0\0\0",
        10);
    elf.append(200, '\0');
    WriteBytes(dir / "ls.bin", elf);
    w.Import(dir / "ls.bin");
    EXPECT_EQ(w.dialogs.shown.back().kind, "error");
    EXPECT_EQ(w.form.windowTitle(), caption);
    EXPECT_EQ(w.form.statusBar()->currentMessage(), summary);
    EXPECT_TRUE(settings::testing::SameImage(w.settings, const_cast<settings::SettingsImage&>(good)));

    // The summary belongs to its import: the next operation takes it away.
    w.dialogs.texts.push_back(QString::fromStdString((dir / "saved.txt").string()));
    w.form.onSaveToFileTriggered();
    EXPECT_EQ(w.form.statusBar()->currentMessage(), "");
}

// A short file sets the rest to their defaults, and the status bar says how
// many variables it sets; every value the import does not store as written
// is counted there, listed on request, and named the same way by z51ctl.
TEST(MainForm, ImportNamesEveryValueItChanges) {
    TempDir dir;
    Window w;
    WriteBytes(dir / "odd.txt",
               "TrackMode=abc\r\nPinCod=12345678901234567890\r\nSpeakerVolume=999\r\n"
               "MessageMask=4176482051\r\nServerPort=9000\r\n");
    w.Import(dir / "odd.txt");
    EXPECT_EQ(w.form.statusBar()->currentMessage(),
              "Файл задает переменных: 5, остальные — значения по умолчанию; "
              "значений записано не так, как в файле: 3");
    EXPECT_EQ(w.form.LastImportNotes(),
              (QStringList{"строка 1: TrackMode=abc → TrackMode=0 (не число)",
                           "строка 2: PinCod=12345678901234567890 → PinCod=1234567 (обрезано до 7 символов)",
                           "строка 3: SpeakerVolume=999 → SpeakerVolume=999 (вне допустимого диапазона 0 … 100)"}));
    // The unsigned form of a 32-bit value is the same bits, as the code list prints it.
    EXPECT_EQ(static_cast<std::uint32_t>(w.settings.MessageMask), 4176482051u);
    auto* more = w.form.findChild<QPushButton*>("ImportNotesButton");
    ASSERT_NE(more, nullptr);
    EXPECT_FALSE(more->isHidden());
    more->click();
    EXPECT_EQ(w.dialogs.shown.back().text, w.form.LastImportNotes().join('\n'));
}

// A run without anyone to answer: messages go to standard error and the
// program ends non-zero instead of waiting on a box nobody sees; --help needs
// no display at all.
TEST(MainForm, HeadlessRunsNeverWait) {
    TempDir dir;
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    run.setProcessEnvironment(env);
    run.start(QStringLiteral(Z51_CONFIGURATOR_PATH),
              {"--screenshots", QString::fromStdString((dir / "shots").string()), "--settings",
               QString::fromStdString((dir / "missing.txt").string())});
    ASSERT_TRUE(run.waitForFinished(-1)) << "the run waited for an answer";
    EXPECT_NE(run.exitCode(), 0);
    EXPECT_TRUE(run.readAllStandardError().contains("missing.txt"));

    run.start(QStringLiteral(Z51_CONFIGURATOR_PATH), {"--help"});
    ASSERT_TRUE(run.waitForFinished(-1));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_TRUE(run.readAllStandardOutput().contains("--port"));
}

}  // namespace
}  // namespace z51::testing

namespace z51::testing {
namespace {

// The log, diagnostic and firmware pages live as long as the window: a log
// read goes on while another page is shown (its progress in the status bar),
// and coming back shows the whole log; the diagnostic text, its chart and
// "Авто" survive a page switch too.
TEST(MainForm, ToolPagesKeepTheirWorkAcrossPageSwitches) {
    SimProcess sim({"--log-records", "300", "--delay", "100"});
    ASSERT_TRUE(sim.ready());
    Window w(sim.link());
    w.Select("Журнал");
    auto* log = dynamic_cast<pages::LogPage*>(w.form.CurrentPage());
    ASSERT_NE(log, nullptr);
    log->readButton->click();
    // The tracker is shown as soon as its log comes in, not called absent.
    const QString seen = "Трекер на " + QString::fromStdString(sim.link());
    auto* trackerLabel = w.form.findChild<QLabel*>("trackerLabel");
    while (w.device.Busy() && trackerLabel->text() != seen) Spin(5);
    EXPECT_TRUE(w.device.Busy()) << "known before the read ends";
    EXPECT_EQ(trackerLabel->text(), seen);
    w.Select("Таймеры");
    EXPECT_TRUE(w.device.Busy()) << "leaving the page does not stop the read";
    EXPECT_EQ(w.device.StatusText(), "Чтение журнала...");
    EXPECT_FALSE(w.form.findChild<QProgressBar*>("DeviceProgress")->isHidden());
    EXPECT_TRUE(log->isHidden());
    w.device.WaitIdle();
    w.Select("Журнал");
    EXPECT_EQ(w.form.CurrentPage(), log);
    EXPECT_FALSE(log->isHidden());
    EXPECT_EQ(log->progressBar->value(), 300);
    // 300 records, every eighth (a sensors state) without a line, and the header.
    EXPECT_EQ(log->ViewLines().size(), 300u - 300u / 8 + 1);
    EXPECT_TRUE(w.dialogs.shown.empty());

    w.Select("Диагностика");
    auto* diag = dynamic_cast<pages::DiagnosticPage*>(w.form.CurrentPage());
    ASSERT_NE(diag, nullptr);
    diag->refreshButton->click();
    w.device.WaitIdle();
    const QString dump = diag->stateView->toPlainText();
    ASSERT_FALSE(dump.isEmpty());
    diag->autoBox->click();  // "Авто"
    w.Select("Связь");
    EXPECT_TRUE(diag->autoTimer->isActive()) << "the automatic refresh goes on";
    diag->autoBox->click();
    w.device.WaitIdle();
    w.Select("Диагностика");
    EXPECT_EQ(w.form.CurrentPage(), diag);
    EXPECT_FALSE(diag->stateView->toPlainText().isEmpty());
    EXPECT_EQ(w.form.KeptPage("Журнал"), log);
}

// Closing asks one question when something would be lost: page edits not
// applied, settings changed since they were loaded, saved or written, or an
// exchange under way. Cancel (the default) keeps the window; saving writes
// the file first; nothing to lose closes at once.
TEST(MainForm, ClosingAsksWhenSomethingWouldBeLost) {
    TempDir dir;
    {
        Window w;
        w.form.show();
        EXPECT_TRUE(w.form.close());
        EXPECT_TRUE(w.dialogs.shown.empty()) << "nothing to lose: no question";
    }
    WriteBytes(dir / "in.txt", "ServerPort=9000\r\n");
    Window w;
    w.form.show();
    w.Import(dir / "in.txt");
    w.Select("Связь");
    auto* page = dynamic_cast<pages::ConnectionPage*>(w.form.CurrentPage());
    ASSERT_NE(page, nullptr);
    page->apnEdit->setText("internet");
    emit page->apnEdit->textEdited("internet");  // typed, not applied
    const std::size_t before = w.dialogs.shown.size();
    EXPECT_FALSE(w.form.close()) << "no answer is Cancel";
    ASSERT_EQ(w.dialogs.shown.size(), before + 1);
    EXPECT_EQ(w.dialogs.shown.back().kind, "choose");
    EXPECT_EQ(w.dialogs.shown.back().text,
              "При выходе будет потеряно:\n- на странице «Связь» есть изменения, не примененные к настройкам.\n\n"
              "Сохранить настройки в файл перед выходом?");
    EXPECT_EQ(w.dialogs.lastChoice.options, (QStringList{"Сохранить в файл...", "Выйти без сохранения", "Отмена"}));
    EXPECT_EQ(w.dialogs.lastChoice.defaultIndex, 2);
    EXPECT_EQ(w.dialogs.lastChoice.cancelIndex, 2);

    // Applied, the settings now differ from the file: still asked.
    page->okButton()->click();
    EXPECT_EQ(w.form.WhatClosingLoses(), QStringList{"настройки изменены и не сохранены ни в файл, ни в трекер"});
    // "Сохранить в файл...": the settings go to the file, then the window closes.
    w.dialogs.choices = {0};
    w.dialogs.texts.push_back(QString::fromStdString((dir / "out.txt").string()));
    EXPECT_TRUE(w.form.close());
    EXPECT_EQ(ReadBytes(dir / "out.txt"), "AccesPointName=internet\r\nServerPort=9000\r\n");
}

// A log read under way is named, and so is the log it has brought: closing
// offers to save the log (not the settings), and saving it closes.
TEST(MainForm, ClosingDuringALogReadOffersToSaveTheLog) {
    TempDir dir;
    SimProcess sim({"--log-records", "300", "--delay", "200"});
    ASSERT_TRUE(sim.ready());
    Window w(sim.link());
    w.form.show();
    w.Select("Журнал");
    auto* log = dynamic_cast<pages::LogPage*>(w.form.CurrentPage());
    ASSERT_NE(log, nullptr);
    log->readButton->click();
    while (w.device.Busy() && log->UnsavedRecords() == 0) Spin(5);
    ASSERT_TRUE(w.device.Busy()) << "the first reply came, the read goes on";
    const QStringList lost = w.form.WhatClosingLoses();
    ASSERT_EQ(lost.size(), 2);
    EXPECT_EQ(lost[0], "идет обмен с трекером (Чтение журнала...): он будет прерван");
    EXPECT_TRUE(lost[1].startsWith("считанный журнал трекера (записей: ")) << lost[1].toStdString();
    w.dialogs.choices = {0};
    w.dialogs.texts.push_back(QString::fromStdString((dir / "log.txt").string()));
    EXPECT_TRUE(w.form.close());
    EXPECT_TRUE(w.dialogs.shown[w.dialogs.shown.size() - 2].text.endsWith("Сохранить журнал в файл перед выходом?"));
    EXPECT_EQ(w.dialogs.lastChoice.options, (QStringList{"Сохранить журнал...", "Выйти без сохранения", "Отмена"}));
    EXPECT_EQ(ReadBytes(dir / "log.txt").rfind("\xB9, ", 0), 0u) << "the log's header line, in code page 1251";
    EXPECT_FALSE(w.device.Busy());
}

}  // namespace
}  // namespace z51::testing

namespace z51::testing {
namespace {

// The root and "Настройки" show an overview: what is known of the tracker
// (only from exchanges the user made), where the settings come from, and
// whether they were changed, written and backed up. The tracker's own
// version goes to the status bar once known; the caption keeps the carried one.
TEST(MainForm, OverviewSaysWhatIsKnown) {
    SimProcess sim({"--id", "51000042"});
    ASSERT_TRUE(sim.ready());
    Window w(sim.link());
    w.Select("ORTEX Z51");
    auto* overview = dynamic_cast<app::OverviewPage*>(w.form.CurrentPage());
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->TrackerText->text().startsWith("Трекер в этом сеансе еще не отвечал"));
    EXPECT_TRUE(overview->SettingsText->text().startsWith("Настройки не загружены"));

    ASSERT_TRUE(w.form.LoadFromDevice());
    EXPECT_TRUE(overview->TrackerText->text().startsWith(QString::fromStdString("Порт: " + sim.link())));
    EXPECT_TRUE(overview->SettingsText->text().startsWith("Настройки загружены из трекера.\nИзменений после загрузки"));

    w.dialogs.answers = {true};  // write
    w.form.onWriteToTrackerTriggered();
    w.device.WaitIdle();
    EXPECT_TRUE(overview->TrackerText->text().contains("Идентификационный номер: 51000042"));
    EXPECT_TRUE(overview->SettingsText->text().contains("Последняя запись в трекер: "));
    EXPECT_TRUE(overview->SettingsText->text().contains("Последняя резервная копия: z51-51000042-"))
        << overview->SettingsText->text().toStdString();

    w.Select("Обновление");
    auto* update = dynamic_cast<pages::FirmwarePage*>(w.form.CurrentPage());
    ASSERT_NE(update, nullptr);
    update->onVersionClicked();
    w.device.WaitIdle();
    auto* label = w.form.findChild<QLabel*>("trackerLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromStdString("Трекер 51000042 на " + sim.link()));
    EXPECT_EQ(label->toolTip(), "Версия прошивки трекера: 000.008");
    EXPECT_TRUE(w.form.windowTitle().contains("Версия: 000.009")) << "the caption keeps the carried image's version";
    w.Select("Настройки");
    overview = dynamic_cast<app::OverviewPage*>(w.form.CurrentPage());
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->TrackerText->text().endsWith("Тип: ORTEX Z51, версия прошивки трекера: 000.008"));
}

}  // namespace
}  // namespace z51::testing
