// The diagnostic page against the simulator, headless: refresh, "Авто" with
// one sample per refresh and one message when the tracker goes away, the
// chart's samples as CSV, and the calibration questions.

#include "device/Z51Device.h"
#include "pages/Calibration.h"
#include "pages/DiagnosticChart.h"
#include "pages/DiagnosticPage.h"
#include "serial/VcomLink.h"
#include "support/device_pages.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"
#include "ui/DeviceThread.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QTimer>

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace z51::testing {
namespace {

using pages::DiagnosticPage;

struct DiagPage {
    explicit DiagPage(const std::string& port)
        : store(port),
          device(DeviceOn(store)),
          settings(settings::ZeroImage()),
          page(nullptr, app::PageContext{settings, dialogs, &device}) {}
    ScriptedDialogs dialogs;
    device::MemoryPortStore store;
    app::DeviceThread device;
    settings::SettingsImage settings;
    DiagnosticPage page;
};

TEST(DiagnosticFrame, RefreshShowsTheDumpAndAddsASample) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    DiagPage p(sim.link());
    p.page.onRefreshClicked();
    p.device.WaitIdle();
    EXPECT_TRUE(p.page.stateView->toPlainText().startsWith("type=MSG_TYPE_DIAGNOSTIC_STATE_Z51"))
        << p.page.stateView->toPlainText().left(80).toStdString();
    EXPECT_TRUE(p.page.stateView->toPlainText().contains("Analog Inputs"));
    EXPECT_EQ(p.page.chart->Samples().size(), 1u);
    EXPECT_EQ(p.page.chart->Series(8)->count(), 1);
}

TEST(DiagnosticFrame, NoTrackerKeepsTheViewEmpty) {
    DiagPage p("/dev/z51-no-such-port");
    p.page.onRefreshClicked();
    p.device.WaitIdle();
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    EXPECT_EQ(p.dialogs.shown[0].title, "Ошибка");
    EXPECT_TRUE(p.page.stateView->toPlainText().isEmpty());
}

// "Авто": one chart sample per refresh; the tracker going away raises one
// message and unchecks the box.
TEST(DiagnosticFrame, AutoRefreshAndALostTracker) {
    auto sim = std::make_unique<SimProcess>();
    ASSERT_TRUE(sim->ready());
    DiagPage p(sim->link());
    p.page.autoBox->click();
    ASSERT_TRUE(p.page.autoBox->isChecked());
    SpinUntil([&] { return p.page.Refreshes() >= 3; });
    EXPECT_GE(p.page.Refreshes(), 3);
    EXPECT_EQ(p.page.chart->Samples().size(), static_cast<std::size_t>(p.page.Refreshes()));
    EXPECT_TRUE(p.dialogs.shown.empty());

    sim.reset();  // unplugged
    SpinUntil([&] { return !p.page.autoBox->isChecked(); });
    p.device.WaitIdle();
    EXPECT_FALSE(p.page.autoTimer->isActive()) << "no more refreshes";
    EXPECT_EQ(p.device.Queued(), 0);
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    EXPECT_TRUE(p.dialogs.shown[0].text.startsWith("Устройство не подключено или занято"));
    EXPECT_FALSE(p.page.stateView->toPlainText().isEmpty()) << "the view keeps its text";
}

TEST(DiagnosticFrame, ChartSamplesAsCsvAndClear) {
    pages::DiagnosticChart chart;
    pages::DiagnosticSample s;
    s.msecsUtc = 1714550400000;
    s.out = {1, 2, 3, 4, 12, 13, 14, 15};
    s.satellites = 9;
    chart.AddSample(s);
    s.msecsUtc += 11 * 60 * 1000;  // eleven minutes later: the first leaves the plot, not the CSV
    chart.AddSample(s);
    EXPECT_EQ(chart.Series(0)->count(), 1);
    EXPECT_EQ(chart.Csv(),
              "time,AI00,AI01,AI02,AI03,AI12,AI13,AI14,AI15,satellites\r\n"
              "2024-05-01T08:00:00.000Z,1,2,3,4,12,13,14,15,9\r\n"
              "2024-05-01T08:11:00.000Z,1,2,3,4,12,13,14,15,9\r\n");
    chart.Clear();
    EXPECT_EQ(chart.Series(8)->count(), 0);
    EXPECT_TRUE(chart.Samples().empty());
}

// The time axis follows the samples: from the first to the last (a minute
// at least) until they span ten minutes, then the last ten minutes.
TEST(DiagnosticFrame, TimeAxisFollowsTheSamples) {
    pages::DiagnosticChart chart;
    auto* axis = qobject_cast<QDateTimeAxis*>(chart.Chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    pages::DiagnosticSample s;
    const qint64 start = 1714550400000;
    struct Step {
        qint64 at;        // the sample's time after the start
        qint64 from, to;  // the axis range after it, from the start
    };
    const Step steps[] = {
        {0, 0, 60000},
        {30000, 0, 60000},
        {90000, 0, 90000},
        {9 * 60000, 0, 9 * 60000},
        {11 * 60000, 90000, 11 * 60000},  // the samples before 1:00 have left the plot
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        s.msecsUtc = start + step.at;
        chart.AddSample(s);
        EXPECT_EQ(axis->min().toMSecsSinceEpoch(), start + step.from);
        EXPECT_EQ(axis->max().toMSecsSinceEpoch(), start + step.to);
    }
}

// The calibration questions: proposals from the last answers, millivolts
// truncated, a text that is not a number stops with its message.
TEST(Calibration, AnswersBecomeMillivoltsAndTheNextProposal) {
    pages::CalibrationVoltages remembered;
    ScriptedDialogs dialogs;
    struct Case {
        std::vector<std::optional<QString>> answers;
        std::optional<std::pair<int, int>> sent;
        QString analogProposed, batteryProposed;
    };
    const Case cases[] = {
        {{QString("20"), QString("4.2")}, std::pair{20000, 4200}, "20", "4.2"},
        {{QString("12.5"), QString("4.5")}, std::pair{12500, 4500}, "20", "4.2"},
        {{QString("11"), std::nullopt}, std::nullopt, "12.5", "4.5"},  // battery cancelled: 11 stays
        {{QString("12a")}, std::nullopt, "11", ""},
    };
    for (const Case& c : cases) {
        dialogs.shown.clear();
        dialogs.texts.assign(c.answers.begin(), c.answers.end());
        const auto sent = pages::AskCalibration(dialogs, remembered);
        ASSERT_EQ(sent.has_value(), c.sent.has_value());
        if (sent) {
            EXPECT_EQ(sent->analog, c.sent->first);
            EXPECT_EQ(sent->battery, c.sent->second);
        }
        EXPECT_TRUE(dialogs.shown[0].text.endsWith("|" + c.analogProposed)) << dialogs.shown[0].text.toStdString();
        if (!c.batteryProposed.isEmpty()) {
            EXPECT_TRUE(dialogs.shown[1].text.endsWith("|" + c.batteryProposed));
        }
    }
    EXPECT_EQ(dialogs.shown.back().text, "'12a' is not a valid floating point value");
    EXPECT_EQ(remembered.analog, 11.0);
}

}  // namespace
}  // namespace z51::testing
