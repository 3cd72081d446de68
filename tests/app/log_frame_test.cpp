// The log page against the simulator, headless, with scripted dialogs.

#include "device/Z51Device.h"
#include "pages/LogPage.h"
#include "serial/VcomLink.h"
#include "settings/temp_dir.h"
#include "support/device_pages.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"
#include "ui/DeviceThread.h"

#include <QAction>
#include <QCheckBox>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include <unistd.h>

namespace z51::testing {
namespace {

using pages::LogPage;

struct LogRig {
    explicit LogRig(const std::string& port)
        : store(port),
          device(DeviceOn(store)),
          settings(settings::ZeroImage()),
          page(nullptr, app::PageContext{settings, dialogs, &device}) {}

    void Click(QPushButton* button) {
        button->click();
        device.WaitIdle();
    }
    std::vector<std::string> Lines() const { return page.ViewLines(); }

    ScriptedDialogs dialogs;
    device::MemoryPortStore store;
    app::DeviceThread device;
    settings::SettingsImage settings;
    LogPage page;
};

// A log of records 100 to 149: the index range, then a read from 100 that
// scales the progress to 50 and ends at the first reply without records.
TEST(LogFrame, RangeAndReadOfRecords100To149) {
    SimProcess sim({"--log-records", "50", "--log-first", "100"});
    ASSERT_TRUE(sim.ready());
    LogRig p(sim.link());
    p.Click(p.page.countButton);
    EXPECT_EQ(p.Lines(),
              (std::vector<std::string>{"Первый индекс:    100", "Последний индекс: 149", "Всего записей:    50", ""}));
    p.Click(p.page.readButton);
    const auto lines = p.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "№, время регистрации, тип,       содержимое сообщения");
    EXPECT_NE(lines[1].find("100,  "), std::string::npos) << lines[1];
    EXPECT_EQ(p.page.progressBar->maximum(), 50);
    EXPECT_EQ(p.page.progressBar->value(), 50);
    EXPECT_FALSE(p.page.Reading());
    EXPECT_TRUE(p.page.readButton->isEnabled());
    EXPECT_FALSE(p.page.stopButton->isEnabled());
}

TEST(LogFrame, EmptyLog) {
    SimProcess sim({"--log-records", "0"});
    ASSERT_TRUE(sim.ready());
    LogRig p(sim.link());
    p.Click(p.page.countButton);
    EXPECT_EQ(p.Lines(),
              (std::vector<std::string>{"Первый индекс:    0", "Последний индекс: -1", "Всего записей:    0", ""}));
    p.Click(p.page.readButton);
    EXPECT_EQ(p.Lines(), std::vector<std::string>{"№, время регистрации, тип,       содержимое сообщения"});
    // Saving that view, and an empty one, writes the lines as they are.
    TempDir dir;
    p.page.ClearView();
    p.dialogs.texts = {QString::fromStdString((dir / "empty.txt").string())};
    p.page.onSaveClicked();
    EXPECT_EQ(ReadBytes(dir / "empty.txt"), "") << "an empty view writes an empty file";
}

// No to the question sends nothing: the log keeps its records. Yes clears it.
TEST(LogFrame, ClearAsksFirst) {
    SimProcess sim({"--log-records", "20"});
    ASSERT_TRUE(sim.ready());
    LogRig p(sim.link());
    p.dialogs.answers = {false};
    p.Click(p.page.clearButton);
    EXPECT_EQ(p.dialogs.shown.back().text, "Стереть журнал? Вы уверены?");
    EXPECT_EQ(p.dialogs.shown.back().defaultAnswer, app::DefaultAnswer::Safe);
    EXPECT_TRUE(p.Lines().empty());
    p.Click(p.page.readButton);
    EXPECT_GT(p.Lines().size(), 10u) << "the log is still there";

    p.page.ClearView();
    p.dialogs.answers = {true};
    p.Click(p.page.clearButton);
    EXPECT_EQ(p.Lines(), (std::vector<std::string>{"Журнал стерт, последний индекс: -1", ""}));
}

// Without a tracker the index range shows the failure and appends nothing.
TEST(LogFrame, NoTrackerShowsTheFailure) {
    LogRig p("/dev/z51-no-such-port");
    p.Click(p.page.countButton);
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    EXPECT_EQ(p.dialogs.shown[0].title, "Ошибка");
    EXPECT_TRUE(p.dialogs.shown[0].text.startsWith("Устройство не подключено или занято"));
    EXPECT_TRUE(p.Lines().empty());
}

// On a slow tracker (a fifth of a second for each reply of about 200
// records): the export works on what has been read while the read goes on,
// stop keeps the lines read so far, and a new read starts afresh.
TEST(LogFrame, StopAndExportDuringARead) {
    SimProcess sim({"--delay", "200", "--log-records", "10000"});
    ASSERT_TRUE(sim.ready());
    LogRig p(sim.link());
    TempDir dir;
    p.page.readButton->click();
    while (p.page.logView->blockCount() < 20) Spin(20);
    ASSERT_TRUE(p.page.Reading());
    EXPECT_TRUE(p.page.exportButton->isEnabled());
    EXPECT_FALSE(p.page.saveButton->isEnabled());
    p.dialogs.texts = {QString::fromStdString((dir / "part.kml").string())};
    p.page.onExportClicked();
    EXPECT_NE(ReadBytes(dir / "part.kml").find(",0\r\n"), std::string::npos);

    p.page.onStopClicked();
    // Stopped at once, saying how many records came; the reply under way
    // is abandoned, not waited for.
    EXPECT_FALSE(p.page.Reading());
    EXPECT_FALSE(p.device.Busy());
    EXPECT_EQ(p.dialogs.shown.back().text,
              QString("Чтение остановлено: считано записей %1.").arg(p.page.progressBar->value()));
    p.device.WaitIdle();
    const std::size_t kept = p.Lines().size();
    EXPECT_GT(kept, 20u);
    EXPECT_LT(kept, 5000u) << "the read went on after the stop";

    p.page.readButton->click();
    // The new read empties the view once the tracker gave its bounds; it
    // is stopped once its first records are in (a stop discards the reply
    // under way, so waiting on the line count alone could miss its moment).
    while (!p.page.Reading()) Spin(10);
    while (p.page.UnsavedRecords() == 0) Spin(10);
    // This time the status bar's stop, which ends the read as the page's own does.
    ASSERT_TRUE(p.device.StopByStarter());
    EXPECT_FALSE(p.page.Reading());
    EXPECT_FALSE(p.device.Busy());
    EXPECT_TRUE(p.dialogs.shown.back().text.startsWith("Чтение остановлено: считано записей"));
    p.device.WaitIdle();
    // A new read starts with an empty view: one header, then the records
    // from the first on, in order (some records have lines of their own
    // after the numbered one).
    const std::vector<std::string> lines = p.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "№, время регистрации, тип,       содержимое сообщения");
    EXPECT_EQ(std::stoi(lines[1]), 1);
    int last = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty() || !std::isdigit(static_cast<unsigned char>(lines[i][0]))) continue;
        ASSERT_GT(std::stoi(lines[i]), last) << "line " << i << ": " << lines[i];
        last = std::stoi(lines[i]);
    }
}

// GPX and CSV from the same points as the KML; a failed export names the
// file and leaves the old one alone.
TEST(LogFrame, TrackExports) {
    SimProcess sim({"--log-records", "60"});
    ASSERT_TRUE(sim.ready());
    LogRig p(sim.link());
    p.Click(p.page.readButton);
    TempDir dir;
    for (const char* name : {"t.kml", "t.gpx", "t.csv"}) {
        p.dialogs.texts = {QString::fromStdString((dir / name).string())};
        p.page.onExportClicked();
    }
    for (const auto& shown : p.dialogs.shown) EXPECT_NE(shown.kind, "error") << shown.text.toStdString();
    const std::string kml = ReadBytes(dir / "t.kml"), gpx = ReadBytes(dir / "t.gpx"), csv = ReadBytes(dir / "t.csv");
    std::size_t kmlPoints = 0;
    for (auto at = kml.find(",0\r\n"); at != std::string::npos; at = kml.find(",0\r\n", at + 1)) ++kmlPoints;
    std::size_t gpxPoints = 0;
    for (auto at = gpx.find("<trkpt "); at != std::string::npos; at = gpx.find("<trkpt ", at + 1)) ++gpxPoints;
    EXPECT_GT(kmlPoints, 10u);
    EXPECT_EQ(gpxPoints, kmlPoints);
    EXPECT_EQ(static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')), kmlPoints + 1);

    WriteBytes(dir / "keep.kml", "old");
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    p.dialogs.texts = {QString::fromStdString((dir / "keep.kml").string())};
    p.page.onExportClicked();
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    if (getuid() != 0) {  // root writes anywhere
        EXPECT_EQ(p.dialogs.shown.back().kind, "error");
        EXPECT_TRUE(p.dialogs.shown.back().text.contains("keep.kml"));
    }
    p.dialogs.texts = {QString::fromStdString((dir / "no" / "t.kml").string())};
    p.page.onExportClicked();
    EXPECT_EQ(p.dialogs.shown.back().kind, "error");
    EXPECT_TRUE(p.dialogs.shown.back().text.contains("t.kml"));
    if (getuid() != 0) {
        EXPECT_EQ(ReadBytes(dir / "keep.kml"), "old");
    }
}

// The hidden CAN box follows HardwareOption; -1 reads as off and stays -1
// until the user changes the box: showing stores nothing.
TEST(LogFrame, CanBoxFollowsHardwareOption) {
    LogRig p("/dev/z51-no-such-port");
    p.settings.HardwareOption = 1;
    p.page.ShowSettings();
    EXPECT_TRUE(p.page.canBox->isChecked());
    p.settings.HardwareOption = -1;
    p.page.ShowSettings();
    EXPECT_FALSE(p.page.canBox->isChecked());
    EXPECT_EQ(p.settings.HardwareOption, -1);
    p.page.ShowServiceSheet(true);
    p.page.canBox->click();
    EXPECT_EQ(p.settings.HardwareOption, 1);
}

}  // namespace
}  // namespace z51::testing

namespace z51::testing {
namespace {

// Idle, the progress bar stands at 0 (no busy indicator); the view's own
// context menu offers the service sheet; a track export from a view without
// positions writes the format's document with an empty track and says so.
TEST(LogFrame, IdleViewMenuAndAnEmptyTrack) {
    LogRig p("/dev/z51-no-such-port");
    EXPECT_GT(p.page.progressBar->maximum(), 0) << "a range of (0, 0) draws the busy indicator";
    EXPECT_EQ(p.page.progressBar->value(), 0);
    EXPECT_EQ(p.page.logView->contextMenuPolicy(), Qt::CustomContextMenu);
    ASSERT_NE(p.page.ServiceAction(), nullptr);
    EXPECT_EQ(p.page.ServiceAction()->text(), "Служебные настройки");

    // Nothing read: nothing to export, and that is said.
    p.page.onExportClicked();
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    EXPECT_TRUE(p.dialogs.shown[0].text.startsWith("Журнал пуст")) << p.dialogs.shown[0].text.toStdString();

    p.page.AppendLines(
        {"№, время регистрации, тип,       содержимое сообщения", "1, 01.05.2024 8:00:00, EVENT, DI2_On"});
    TempDir dir;
    p.dialogs.texts = {QString::fromStdString((dir / "empty.kml").string())};
    p.page.onExportClicked();
    const std::string kml = ReadBytes(dir / "empty.kml");
    EXPECT_EQ(kml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n", 0), 0u) << kml;
    EXPECT_NE(kml.find("<LineString><coordinates>\r\n\r\n\r\n</coordinates></LineString>"), std::string::npos) << kml;
    EXPECT_EQ(p.dialogs.shown.back().kind, "message");
    EXPECT_TRUE(p.dialogs.shown.back().text.contains("трек в нём пуст")) << p.dialogs.shown.back().text.toStdString();
}

}  // namespace
}  // namespace z51::testing
