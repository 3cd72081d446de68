// The main window with scripted dialogs, headless.

#include "app/MainForm.h"
#include "serial/VcomLink.h"
#include "device/Z51Device.h"
#include "pages/TrackFrame.h"
#include "settings/SettingsFile.h"
#include "settings/temp_dir.h"
#include "settings/test_images.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

using app::TMainForm;
using pages::TTrackFrame;

const QString kBase = QStringLiteral("ORTEX Z51     Версия: 000.009");

// A window over a device on `port` (a missing port when empty).
struct Window {
    explicit Window(const std::string& port = "/dev/z51-no-such-port")
        : store(port),
          device(std::make_unique<serial::VcomLink>(nullptr), &store, nullptr),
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
    TTrackFrame* Track() const { return dynamic_cast<TTrackFrame*>(form.CurrentPage()); }
    void Import(const std::filesystem::path& file) {
        dialogs.texts.push_back(QString::fromStdString(file.string()));
        form.ImportValuesFromTxtExecute();
    }

    ScriptedDialogs dialogs;
    device::MemoryPortStore store;
    device::Z51_Device device;
    settings::SettingsImage settings;
    TMainForm form;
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
    EXPECT_FALSE(w.form.ExportValuesInTxt->isEnabled());
    EXPECT_FALSE(w.form.SaveConfigTableAction->isEnabled());
    EXPECT_TRUE(w.form.ImportValuesFromTxt->isEnabled());
    EXPECT_TRUE(w.form.LoadConfigTableAction->isEnabled());

    WriteBytes(dir / "in.txt", "TrackMode=3\r\nMinSpeedSet=25\r\n");
    w.Import(dir / "in.txt");
    const QString in = QString::fromStdString((dir / "in.txt").string());
    EXPECT_EQ(w.dialogs.shown.back().text, "текстовые файлы настроек трекера | *.txt");
    EXPECT_EQ(w.form.windowTitle(), kBase + " - файл настроек (" + in + ")");
    EXPECT_TRUE(w.form.ExportValuesInTxt->isEnabled());
    EXPECT_TRUE(w.form.SaveConfigTableAction->isEnabled());
    EXPECT_EQ(w.settings.TrackMode, 3);
    EXPECT_EQ(w.settings.MinSpeedSet, 25);
    EXPECT_EQ(w.settings.timers[0].period, 60000) << "the rest is reset to defaults";

    const QString out = QString::fromStdString((dir / "out.txt").string());
    w.dialogs.texts.push_back(out);
    w.form.ExportValuesInTxtExecute();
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
    // The caption names the file even so: it is set before the file is read.
    EXPECT_TRUE(w.form.windowTitle().contains("missing.txt"));

    WriteBytes(dir / "in.txt", "TrackMode=1\r\n");
    w.Import(dir / "in.txt");
    const QString before = w.form.windowTitle();
    w.dialogs.texts.push_back(QString::fromStdString((dir / "no" / "out.txt").string()));
    w.form.ExportValuesInTxtExecute();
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
    EXPECT_EQ(w.form.CurrentPage(), nullptr);
}

// Leaving a modified page: Cancel drops the edits, OK stores them, and a
// page that cannot store keeps the selection.
TEST(MainForm, LeavingAModifiedPage) {
    Window w;
    w.form.MarkLoaded();
    w.settings.MinSpeedSet = 10;
    w.settings.TrackMode = 2;

    w.Select("Качество трека");
    w.Track()->Edit1->setText("30");
    ASSERT_TRUE(w.Track()->IsModified());
    w.dialogs.answers = {false};
    w.Select("Связь");
    EXPECT_EQ(w.dialogs.shown.back().text, "Данные изменены, Сохранить данные?");
    EXPECT_EQ(w.dialogs.shown.back().title, "Внимание");
    EXPECT_EQ(w.Selected(), "Связь");
    EXPECT_EQ(w.settings.MinSpeedSet, 10);

    w.Select("Качество трека");
    w.Track()->Edit1->setText("30");
    w.dialogs.answers = {true};
    w.Select("Таймеры");
    EXPECT_EQ(w.Selected(), "Таймеры");
    EXPECT_EQ(w.settings.MinSpeedSet, 30);

    w.Select("Качество трека");
    w.Track()->CountryRB->click();
    w.Track()->Edit1->setText("abc");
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
    w.form.LoadConfigTableActionExecute();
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
    w.Track()->Edit1->setText("99");  // unstored edits are dropped by a load, without a question
    w.dialogs.answers = {true};
    w.form.LoadConfigTableActionExecute();
    EXPECT_EQ(w.dialogs.shown.size(), 1u);
    EXPECT_EQ(w.form.windowTitle(), kBase + " - файл настроек не сохранен");
    EXPECT_EQ(settings::FieldText(w.settings.AccesPointName), "internet");
    EXPECT_FALSE(w.Track()->IsModified());
    EXPECT_EQ(w.Track()->Edit1->text(), "10");

    w.Track()->CountryRB->click();
    w.Track()->Edit1->setText("25");
    // A modified page and Cancel: nothing is written and nothing more asked.
    w.dialogs.answers = {false};
    w.dialogs.shown.clear();
    w.form.SaveConfigTableActionExecute();
    EXPECT_EQ(w.dialogs.shown.size(), 1u);

    w.dialogs.answers = {true, true};
    w.form.SaveConfigTableActionExecute();
    EXPECT_EQ(w.dialogs.shown.back().title, "Сообщение");
    EXPECT_EQ(w.dialogs.shown.back().text, "Настройки записаны.");

    std::string text;
    ASSERT_EQ(w.device.ReadSettings(text), 1);
    EXPECT_NE(text.find("TrackMode=3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("MinSpeedSet=25\n"), std::string::npos) << text;
    EXPECT_NE(text.find("AccesPointName=internet\n"), std::string::npos) << text;
}

TEST(MainForm, CodeListAndHistory) {
    TempDir dir;
    Window w;
    w.dialogs.texts.push_back(QString::fromStdString((dir / "codes.txt").string()));
    w.form.CodeExportClick();
    EXPECT_EQ(w.dialogs.shown.back().text, "текстовыt файлы | *.txt");
    EXPECT_EQ(ReadBytes(dir / "codes.txt").substr(0, 6), "\xD1\xEF\xE8\xF1\xEE\xEA");
    EXPECT_FALSE(w.form.SettingsLoaded());
}

}  // namespace
}  // namespace z51::testing
