// Trackers plugged and unplugged while the window is open, with the ports
// listed from a folder of links: the status bar follows the tracker, a new
// port is taken only when no port is chosen (and remembered only when the
// user says so), and an unplug during an exchange ends it, saying so.

#include "app/MainWindow.h"
#include "app/TrackerPresence.h"
#include "settings/temp_dir.h"
#include "support/device_pages.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <cstdlib>

namespace z51::testing {
namespace {

using app::MainWindow;

// A window whose device starts on `port` ("" when none is chosen), with
// Z51_PORTS_DIR naming a fresh folder.
struct PresenceWindow {
    TempDir ports;
    explicit PresenceWindow(const std::string& port)
        : store(port),
          device(DeviceOn(store)),
          settings(settings::ZeroImage()),
          form(device, dialogs, settings, {QStringLiteral("ORTEX Z51"), QStringLiteral("000.009")}) {
        setenv("Z51_PORTS_DIR", ports.path().c_str(), 1);
        presence =
            std::make_unique<app::TrackerPresence>(form, device, dialogs, store, port, std::chrono::milliseconds(20));
    }
    ~PresenceWindow() {
        presence.reset();
        device.WaitIdle();
        unsetenv("Z51_PORTS_DIR");
    }
    QString Label() const { return form.findChild<QLabel*>("trackerLabel")->text(); }
    // Keeps the event loop running until `done` holds, letting each look
    // at the ports end.
    template <typename Condition>
    void SpinUntil(Condition done) {
        while (!done()) {
            Spin(5);
            device.WaitIdle();
        }
    }

    ScriptedDialogs dialogs;
    device::MemoryPortStore store;
    app::DeviceThread device;
    settings::SettingsImage settings;
    MainWindow form;
    std::unique_ptr<app::TrackerPresence> presence;
};

TEST(TrackerPresence, TakesTheOneNewTrackerAndFollowsItsPlugging) {
    PresenceWindow w("");
    EXPECT_EQ(w.Label(), "Трекер не подключён");
    const std::string link = (w.ports / "ttyACM0").string();
    w.dialogs.answers = {false};  // do not remember the port
    {
        SimProcess sim(link, {"--id", "51000077"});
        ASSERT_TRUE(sim.ready());
        w.SpinUntil([&] { return w.Label() == QString::fromStdString("Трекер 51000077 на " + link); });
        ASSERT_EQ(w.dialogs.shown.size(), 1u);
        EXPECT_TRUE(w.dialogs.shown[0].text.contains("Запомнить этот порт")) << w.dialogs.shown[0].text.toStdString();
        EXPECT_EQ(w.store.Load(), "") << "the remembered port changes only when the user says so";
        EXPECT_EQ(w.presence->Port(), link);
        sim.Unplug();
        w.SpinUntil([&] { return w.Label() == "Трекер не подключён"; });
    }
    // Plugged in again: known at once, nothing asked.
    SimProcess again(link, {"--id", "51000077"});
    ASSERT_TRUE(again.ready());
    w.SpinUntil([&] { return w.Label() == QString::fromStdString("Трекер 51000077 на " + link); });
    EXPECT_EQ(w.dialogs.shown.size(), 1u);
}

TEST(TrackerPresence, RemembersTheTakenPortWhenTheUserSaysSo) {
    PresenceWindow w("");
    w.dialogs.answers = {true};
    SimProcess sim((w.ports / "ttyUSB3").string(), {});
    ASSERT_TRUE(sim.ready());
    w.SpinUntil([&] { return w.store.Load() == sim.link(); });
}

TEST(TrackerPresence, LeavesANewPortAloneWhenAPortIsChosen) {
    PresenceWindow w("/dev/z51-chosen-port");
    int handled = 0;
    QObject::connect(w.presence.get(), &app::TrackerPresence::PortsHandled, [&] { ++handled; });
    w.SpinUntil([&] { return handled >= 1; });  // the first look
    SimProcess sim((w.ports / "ttyACM0").string(), {});
    ASSERT_TRUE(sim.ready());
    w.SpinUntil([&] { return handled >= 2; });
    w.device.WaitIdle();
    EXPECT_TRUE(w.dialogs.shown.empty());
    EXPECT_EQ(w.presence->Port(), "/dev/z51-chosen-port");
    EXPECT_EQ(w.Label(), "Трекер не подключён");
}

TEST(TrackerPresence, AnUnplugEndsTheExchangeUnderWay) {
    PresenceWindow w("");
    const std::string link = (w.ports / "ttyACM0").string();
    w.dialogs.answers = {false};
    auto sim = std::make_unique<SimProcess>(link, QStringList{"--delay", "2000"});
    ASSERT_TRUE(sim->ready());
    w.SpinUntil([&] { return w.presence->Port() == link; });
    w.dialogs.shown.clear();
    w.dialogs.answers = {true};           // load
    w.form.onLoadFromTrackerTriggered();  // answered after 2 s
    ASSERT_TRUE(sim->WaitForRequest("MSG_TYPE_REQUEST_SETTINGS"));
    sim.reset();  // unplugged while the tracker prepares its answer
    w.device.WaitIdle();
    w.SpinUntil([&] { return w.dialogs.shown.size() >= 2; });
    const QString said = w.dialogs.shown.back().text;
    EXPECT_TRUE(said.contains(QString::fromStdString("Связь с трекером потеряна: порт " + link + " исчез")))
        << said.toStdString();
    w.SpinUntil([&] { return w.Label() == "Трекер не подключён"; });
    EXPECT_FALSE(w.form.writeToTrackerAction->isEnabled()) << "nothing was loaded";
}

}  // namespace
}  // namespace z51::testing
