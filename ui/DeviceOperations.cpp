/*
 * Builds Operation values for the device thread: work runs the exchange there, and done hands the
 * result to the caller's handler on the window's thread. Data an exchange brings back travels in a
 * shared_ptr that both closures capture.
 */
#include "ui/DeviceOperations.h"

#include <QCoreApplication>
#include <memory>

namespace z51::app {

Operation LoadSettingsOperation(std::function<void(device::Result, const QString&, const std::string&)> done) {
    auto text = std::make_shared<std::string>();
    Operation op;
    op.status = QCoreApplication::translate("z51::app::DeviceOperations", "Загрузка настроек...");
    op.work = [text](device::Z51_Device& device, OperationControl&) { return device.ReadSettings(*text); };
    op.done = [text, done = std::move(done)](device::Result result, const QString& failure) {
        done(result, failure, *text);
    };
    return op;
}

Operation PortSearchOperation(std::vector<std::string> candidates,
                              std::function<void(device::Result, const QString&)> done) {
    auto found = std::make_shared<std::string>();
    Operation op;
    op.status = QCoreApplication::translate("z51::app::DeviceOperations", "Поиск порта...");
    op.stepwise = true;
    op.work = [candidates = std::move(candidates), found](device::Z51_Device& device, OperationControl& control) {
        bool stopped = false;
        const int total = static_cast<int>(candidates.size());
        // The callback gets each port's index and name; returning false ends the scan early. With
        // three candidates, progress reads 0/3, 1/3 and 2/3.
        const bool ok = device.FindDevice(candidates, [&](std::size_t index, const std::string& port) {
            if (control.Stopped()) {
                stopped = true;
                return false;
            }
            control.SetStatus(QCoreApplication::translate("z51::app::DeviceOperations", "Поиск порта %1...")
                                  .arg(QString::fromStdString(port)));
            control.SetProgress(static_cast<int>(index), total);
            return true;
        });
        // Checked before ok, so a scan halted by a stop is reported as Stopped, not Timeout.
        if (stopped) return device::Result::Stopped;
        if (!ok) return device::Result::Timeout;
        *found = device.PortName();
        return device::Result::Ok;
    };
    // The failure text is dropped; the port stays empty unless the scan found one.
    op.done = [found, done = std::move(done)](device::Result result, const QString&) {
        done(result, QString::fromStdString(*found));
    };
    return op;
}

}  // namespace z51::app
