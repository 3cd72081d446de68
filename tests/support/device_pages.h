#pragma once
// What the window and page tests against the simulator share: running the
// event loop for a while, and a device thread over a port held in a
// memory store.

#include "device/Z51Device.h"
#include "serial/VcomLink.h"
#include "ui/DeviceThread.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace z51::testing {

// Runs the window's event loop for `ms`.
inline void Spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the window's event loop until `done` holds, however long that takes:
// a test waits for the event, and ctest's time-out ends one that never comes.
template <typename Condition>
void SpinUntil(Condition done) {
    while (!done()) Spin(5);
}

// Makes the device object on the device thread, on the port `store` holds;
// a test of a fault may shorten the time-outs.
inline app::DeviceThread::DeviceFactory DeviceOn(device::MemoryPortStore& store, device::DeviceTimings timings = {}) {
    return [&store, timings](device::Reporter& reporter) {
        return std::make_unique<device::Z51_Device>(std::make_unique<serial::VcomLink>(), &store, &reporter, timings);
    };
}

// An operation that keeps the device thread busy until released: the tracker
// busy with something long (a log read) while a test starts another exchange.
struct HeldOperation {
    std::shared_ptr<std::atomic<bool>> released = std::make_shared<std::atomic<bool>>(false);
    app::Operation Make(const QString& status) const {
        app::Operation op;
        op.status = status;
        op.work = [released = released](device::Z51_Device&, app::OperationControl&) {
            while (!*released) QThread::msleep(5);
            return device::Result::Ok;
        };
        return op;
    }
    void Release() const { *released = true; }
};

}  // namespace z51::testing
