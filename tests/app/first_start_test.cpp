// The window's start without a named port: a quiet look for a tracker, and
// the built-in simulator offered when none answers.

#include "app/FirstStart.h"
#include "app/MainWindow.h"
#include "support/device_pages.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"

#include <QLabel>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

struct Start {
    Start()
        : store(""),
          device(DeviceOn(store)),
          settings(settings::ZeroImage()),
          form(device, dialogs, settings, {QStringLiteral("ORTEX Z51"), QStringLiteral("000.009")}),
          first(form, device, dialogs, QStringLiteral(Z51_SIM_PATH)) {
        QObject::connect(&first, &app::FirstStart::Finished, [this] { finished = true; });
    }
    void Run(std::vector<std::string> candidates) {
        first.Begin(std::move(candidates));
        SpinUntil([this] { return finished; });
        device.WaitIdle();
    }
    int Count(const QString& kind) const {
        int n = 0;
        for (const auto& s : dialogs.shown) n += s.kind == kind;
        return n;
    }

    device::MemoryPortStore store;
    app::DeviceThread device;
    ScriptedDialogs dialogs;
    settings::SettingsImage settings;
    app::MainWindow form;
    app::FirstStart first;
    bool finished = false;
};

// No port answers: one question and no other box; yes starts the simulator,
// marks the caption and loads its settings; no leaves the window as it was.
TEST(FirstStart, NoTrackerOffersTheSimulator) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        Start s;
        const QString caption = s.form.windowTitle();
        s.dialogs.answers = {yes};
        s.Run({"/dev/z51-no-such-port"});
        ASSERT_EQ(s.Count("ask"), 1);
        EXPECT_EQ(s.dialogs.shown[0].title, "Трекер не найден");
        EXPECT_EQ(s.dialogs.shown.size(), 1u) << "the search itself shows no box";
        EXPECT_EQ(s.first.DemoRunning(), yes);
        EXPECT_EQ(s.form.DemoMode(), yes);
        EXPECT_EQ(s.form.SettingsLoaded(), yes);
        EXPECT_EQ(s.form.findChild<QLabel*>("demoModeLabel") != nullptr, yes) << "marked in the status bar too";
        EXPECT_EQ(s.form.windowTitle().contains("Демонстрационный режим"), yes) << s.form.windowTitle().toStdString();
        if (!yes) {
            EXPECT_EQ(s.form.windowTitle(), caption);
            // Said until a tracker is seen (plugged later): then its label
            // alone says where it is.
            EXPECT_EQ(s.form.statusBar()->currentMessage(), "Трекер не найден.");
            emit s.device.TrackerSeen("/dev/ttyACM0", 51000801, "ORTEX Z51", "000.009");
            EXPECT_EQ(s.form.statusBar()->currentMessage(), "");
        }
    }
}

// A tracker answers: nothing is asked, the status bar names its port.
TEST(FirstStart, TrackerFoundAsksNothing) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    Start s;
    s.Run({"/dev/z51-no-such-port", sim.link()});
    EXPECT_TRUE(s.dialogs.shown.empty());
    EXPECT_FALSE(s.first.DemoRunning());
    EXPECT_TRUE(s.form.statusBar()->currentMessage().contains(QString::fromStdString(sim.link())))
        << s.form.statusBar()->currentMessage().toStdString();
}

}  // namespace
}  // namespace z51::testing
