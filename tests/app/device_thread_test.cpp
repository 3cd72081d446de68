// The device thread: the window stays live while the tracker is slow, stops
// and abandoned exchanges change nothing, and closing never crashes.

#include "app/MainWindow.h"
#include "device/Z51Device.h"
#include "serial/VcomLink.h"
#include "settings/test_images.h"
#include "support/device_pages.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"
#include "ui/DeviceOperations.h"
#include "ui/DeviceThread.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <vector>

namespace z51::testing {
namespace {

struct ThreadWindow {
    explicit ThreadWindow(const std::string& port)
        : store(port),
          device(DeviceOn(store)),
          settings(settings::testing::DefaultImage()),
          form(device, dialogs, settings, {QStringLiteral("ORTEX Z51"), QStringLiteral("000.009")}) {}
    ScriptedDialogs dialogs;
    device::MemoryPortStore store;
    app::DeviceThread device;
    settings::SettingsImage settings;
    app::MainWindow form;
};

TEST(DeviceThread, ExchangesRunOffTheWindowThreadOneAtATime) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    device::MemoryPortStore store(sim.link());
    app::DeviceThread device(DeviceOn(store));
    QThread* ranOn = nullptr;
    std::atomic<int> inside{0}, mostInside{0};
    std::vector<int> finished;
    const auto make = [&](int n) {
        app::Operation op;
        op.work = [&](device::Z51_Device& d, app::OperationControl&) {
            ranOn = QThread::currentThread();
            mostInside = std::max(mostInside.load(), ++inside);
            std::uint32_t id = 0;
            const device::Result r = d.ReadId(id);
            --inside;
            return r;
        };
        op.done = [&finished, n](device::Result r, const QString&) {
            finished.push_back(r == device::Result::Ok ? n : -n);
        };
        return op;
    };
    device.Start(make(1));
    device.Start(make(2));  // waits its turn: nothing is dropped
    EXPECT_TRUE(device.Busy());
    EXPECT_EQ(device.Queued(), 1);
    device.WaitIdle();
    EXPECT_EQ(finished, (std::vector<int>{1, 2}));
    EXPECT_EQ(mostInside.load(), 1) << "never two at once";
    ASSERT_NE(ranOn, nullptr);
    EXPECT_NE(ranOn, QCoreApplication::instance()->thread());
}

// While a slow tracker answers, the window's timers keep firing, the actions
// that would start another exchange are off and the status bar says what
// is being done.
TEST(DeviceThread, WindowStaysLiveDuringASlowLoad) {
    SimProcess sim({"--delay", "1500"});
    ASSERT_TRUE(sim.ready());
    ThreadWindow w(sim.link());
    w.form.MarkLoaded();
    // A tick that fires while the exchange is under way proves the window's
    // thread free: a blocked one would run it only after the reply.
    int ticksWhileBusy = 0;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { ticksWhileBusy += w.device.Busy() ? 1 : 0; });
    heartbeat.start(10);
    w.dialogs.answers = {true};
    w.form.onLoadFromTrackerTriggered();
    EXPECT_FALSE(w.form.loadFromTrackerAction->isEnabled());
    EXPECT_FALSE(w.form.writeToTrackerAction->isEnabled());
    EXPECT_EQ(w.form.findChild<QLabel*>("DeviceStatus")->text(), "Загрузка настроек...");
    ASSERT_TRUE(sim.WaitForRequest("MSG_TYPE_REQUEST_SETTINGS"));
    SpinUntil([&] { return ticksWhileBusy > 0 || !w.device.Busy(); });
    EXPECT_GT(ticksWhileBusy, 0) << "the window's thread was blocked";
    w.device.WaitIdle();
    EXPECT_TRUE(w.form.loadFromTrackerAction->isEnabled());
    EXPECT_TRUE(w.form.writeToTrackerAction->isEnabled());
    EXPECT_EQ(settings::FieldText(w.settings.AccesPointName), "internet");
}

// Stopping a port search sends no probe to the ports after the one under way.
TEST(DeviceThread, StoppedPortSearchProbesNoFurther) {
    SimProcess silent1({"--fault", "silence"}), silent2({"--fault", "silence"}), tracker;
    ASSERT_TRUE(silent1.ready() && silent2.ready() && tracker.ready());
    device::MemoryPortStore store(tracker.link());
    app::DeviceThread device(DeviceOn(store));
    QStringList statuses, reports;
    QObject::connect(&device, &app::DeviceThread::StatusChanged, [&](const QString& s) {
        statuses << s;
        if (s.contains(QString::fromStdString(silent1.link()))) device.Stop();
    });
    QObject::connect(&device, &app::DeviceThread::Report, [&](const QString& c, const QString&) { reports << c; });
    std::optional<device::Result> result;
    device.Start(app::PortSearchOperation({silent1.link(), silent2.link(), tracker.link()},
                                          [&result](device::Result r, const QString&) { result = r; }));
    device.WaitIdle();
    EXPECT_EQ(result, device::Result::Stopped);
    EXPECT_EQ(statuses.filter("Поиск порта /").size(), 1) << statuses.join('|').toStdString();
    EXPECT_TRUE(reports.isEmpty()) << "a stopped search reports nothing";

    // Not stopped, it goes on to the tracker and reports it, in order.
    QObject::disconnect(&device, &app::DeviceThread::StatusChanged, nullptr, nullptr);
    device.Start(
        app::PortSearchOperation({tracker.link()}, [&result](device::Result r, const QString&) { result = r; }));
    device.WaitIdle();
    EXPECT_EQ(result, device::Result::Ok);
    EXPECT_EQ(reports, QStringList{"Устройство найдено"});
}

// A load the user abandoned: the window is free at once, and the reply that
// comes later changes nothing.
TEST(DeviceThread, AbandonedLoadChangesNothing) {
    SimProcess sim({"--delay", "800"});
    ASSERT_TRUE(sim.ready());
    ThreadWindow w(sim.link());
    w.settings.TrackMode = 3;
    w.dialogs.answers = {true};
    w.form.onLoadFromTrackerTriggered();
    ASSERT_TRUE(w.device.Busy());
    ASSERT_TRUE(sim.WaitForRequest("MSG_TYPE_REQUEST_SETTINGS"));
    w.form.onStopTriggered();
    EXPECT_FALSE(w.device.Busy());
    EXPECT_TRUE(w.form.loadFromTrackerAction->isEnabled());
    // The device thread takes its next exchange only once the abandoned one
    // has ended: when the next is done, the late reply has come and gone.
    std::uint32_t id = 0;
    app::Operation next;
    next.work = [&id](device::Z51_Device& d, app::OperationControl&) { return d.ReadId(id); };
    w.device.Start(std::move(next));
    w.device.WaitIdle();
    EXPECT_EQ(id, 51000001u) << "the next exchange gets its own reply, not the late one";
    EXPECT_EQ(w.settings.TrackMode, 3);
    EXPECT_FALSE(w.form.SettingsLoaded());
    EXPECT_EQ(w.dialogs.shown.size(), 1u) << "only the question";
}

// Closing the window during a load ends cleanly (the sanitizers watch).
TEST(DeviceThread, ClosingDuringALoad) {
    SimProcess sim({"--delay", "800"});
    ASSERT_TRUE(sim.ready());
    auto w = std::make_unique<ThreadWindow>(sim.link());
    w->dialogs.answers = {true};
    w->form.onLoadFromTrackerTriggered();
    ASSERT_TRUE(sim.WaitForRequest("MSG_TYPE_REQUEST_SETTINGS"));  // the reply is 800 ms away
    EXPECT_TRUE(w->form.close());
    w.reset();
}

// A sequence asks between two exchanges: the question runs on the window's
// thread after what was posted before it, and its answer comes back; an
// abandoned operation's question is never shown, and a device thread torn
// down while a question waits ends (it would hang otherwise).
TEST(DeviceThread, QuestionsWaitForTheWindowsAnswer) {
    device::MemoryPortStore store("/dev/z51-no-such-port");
    {
        app::DeviceThread device(DeviceOn(store));
        std::vector<std::string> order;
        std::optional<bool> answered;
        app::Operation op;
        op.work = [&](device::Z51_Device&, app::OperationControl& control) {
            control.Post([&] { order.push_back("posted"); });
            const bool answer = control.Ask([&] {
                order.push_back(QThread::currentThread() == QCoreApplication::instance()->thread()
                                    ? "asked on window"
                                    : "asked off window");
                return true;
            });
            control.Post([&, answer] { answered = answer; });
            return device::Result::Ok;
        };
        device.Start(std::move(op));
        device.WaitIdle();
        EXPECT_EQ(order, (std::vector<std::string>{"posted", "asked on window"}));
        EXPECT_EQ(answered, true);
    }
    {
        app::DeviceThread device(DeviceOn(store));
        std::atomic<bool> waiting{false}, asked{false};
        std::atomic<int> answer{-1};
        app::Operation op;
        op.stepwise = true;
        op.work = [&](device::Z51_Device&, app::OperationControl& control) {
            waiting = true;
            answer = control.Ask([&] { return asked = true; }) ? 1 : 0;
            return device::Result::Stopped;
        };
        device.Start(std::move(op));
        while (!waiting) QThread::msleep(1);
        device.Abandon();
        while (answer == -1) QThread::msleep(1);
        QCoreApplication::processEvents();  // a question posted before the answer would show now
        EXPECT_FALSE(asked) << "an abandoned operation asks nothing";
        EXPECT_EQ(answer, 0);
    }
    {
        auto device = std::make_unique<app::DeviceThread>(DeviceOn(store));
        std::atomic<bool> waiting{false};
        app::Operation op;
        op.work = [&](device::Z51_Device&, app::OperationControl& control) {
            waiting = true;
            return control.Ask([] { return true; }) ? device::Result::Ok : device::Result::Stopped;
        };
        device->Start(std::move(op));
        while (!waiting) QThread::msleep(1);
        device.reset();  // the window closes without running its events
    }
}

}  // namespace
}  // namespace z51::testing
