#include "ui/DeviceThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <cassert>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace z51::app {

// The device layer's reports, passed to the window's thread in order.
class DeviceThread::ThreadReporter final : public device::Reporter {
public:
    explicit ThreadReporter(DeviceThread* owner) : owner_(owner) {}
    void ShowMessage(const std::string& caption, const std::string& text) override {
        if (muted) return;
        const QString c = QString::fromStdString(caption), t = QString::fromStdString(text);
        QMetaObject::invokeMethod(
            owner_, [owner = owner_, c, t] { emit owner->Report(c, t); }, Qt::QueuedConnection);
    }

    bool muted = false;  // touched on the device thread only

private:
    DeviceThread* owner_;
};

// Lives on the device thread and owns the device object there.
class DeviceThread::Worker final : public QObject {
public:
    std::shared_ptr<device::TraceSink> trace;  // outlives the device object that writes to it
    std::unique_ptr<device::Z51_Device> device;
    std::unique_ptr<ThreadReporter> reporter;
};

// An answer handed from the window's thread to the device thread. Not in
// an anonymous namespace: the question's closure holds it, and the closure's
// type has external linkage.
class DeviceThreadAnswer {
public:
    void Give(bool value) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            value_ = value;
        }
        given_.notify_one();
    }
    // Waits for the answer, or until `stop` is set: the window may be
    // closing and never run the question, so the wait looks at the stop
    // flag now and then as well.
    bool Await(const std::atomic<bool>& stop) {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!value_) {
            if (stop) return false;
            given_.wait_for(lock, std::chrono::milliseconds(50));
        }
        return *value_ && !stop;
    }

private:
    std::mutex mutex_;
    std::condition_variable given_;
    std::optional<bool> value_;
};

namespace {

// Tells the window what the exchanges have told of the tracker.
void EmitTrackerSeen(DeviceThread* owner, const device::Z51_Device::TrackerSeen& seen) {
    emit owner->TrackerSeen(QString::fromStdString(seen.port), seen.id ? qint64{*seen.id} : qint64{-1},
                            QString::fromStdString(seen.type), QString::fromStdString(seen.version));
}

}  // namespace

class DeviceThread::Control final : public OperationControl {
public:
    Control(DeviceThread* owner, std::shared_ptr<Running> running, const device::Z51_Device* device)
        : owner_(owner), running_(std::move(running)), device_(device) {}
    bool Stopped() const override { return running_->stop; }
    void SetStatus(const QString& text) override {
        QMetaObject::invokeMethod(
            owner_,
            [owner = owner_, which = running_, text] {
                if (owner->IsCurrent(which)) emit owner->StatusChanged(text);
            },
            Qt::QueuedConnection);
    }
    void Post(std::function<void()> onWindow) override {
        QMetaObject::invokeMethod(
            owner_,
            [owner = owner_, which = running_, onWindow = std::move(onWindow)] {
                if (owner->IsCurrent(which)) onWindow();
            },
            Qt::QueuedConnection);
    }
    bool Ask(std::function<bool()> question) override {
        auto answer = std::make_shared<DeviceThreadAnswer>();
        QMetaObject::invokeMethod(
            owner_,
            [owner = owner_, which = running_, question = std::move(question), answer] {
                answer->Give(owner->IsCurrent(which) && !which->stop && question());
            },
            Qt::QueuedConnection);
        return answer->Await(running_->stop);
    }
    void SetProgress(int done, int total) override {
        AnnounceTracker();
        QMetaObject::invokeMethod(
            owner_,
            [owner = owner_, which = running_, done, total] {
                if (owner->IsCurrent(which)) emit owner->ProgressChanged(done, total);
            },
            Qt::QueuedConnection);
    }

private:
    // A long operation (a log read, a transfer) shows the tracker as soon as
    // it has answered, not only when the operation ends: the status bar must
    // not call it absent while its log is coming in.
    void AnnounceTracker() {
        if (announced_ || !device_) return;
        const device::Z51_Device::TrackerSeen seen = device_->Seen();
        if (seen.port.empty() || seen.port != device_->PortName()) return;
        announced_ = true;
        QMetaObject::invokeMethod(
            owner_,
            [owner = owner_, which = running_, seen] {
                if (owner->IsCurrent(which)) EmitTrackerSeen(owner, seen);
            },
            Qt::QueuedConnection);
    }

    DeviceThread* owner_;
    std::shared_ptr<Running> running_;
    const device::Z51_Device* device_;
    bool announced_ = false;
};

DeviceThread::DeviceThread(DeviceFactory factory, QObject* parent)
    : QObject(parent), thread_(new QThread), worker_(new Worker) {
    thread_->setObjectName(QStringLiteral("device"));
    worker_->moveToThread(thread_);
    thread_->start();
    QMetaObject::invokeMethod(
        worker_,
        [worker = worker_, owner = this, factory = std::move(factory)] {
            worker->reporter = std::make_unique<ThreadReporter>(owner);
            worker->device = factory(*worker->reporter);
        },
        Qt::QueuedConnection);
}

DeviceThread::~DeviceThread() {
    queue_.clear();
    if (running_) running_->stop = true;
    // The device object and its port are freed on their own thread, after
    // whatever operation is still running there.
    QMetaObject::invokeMethod(
        worker_,
        [worker = worker_] {
            delete worker;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    thread_->wait();
    delete thread_;
}

void DeviceThread::SetTrace(std::shared_ptr<device::TraceSink> sink) {
    QMetaObject::invokeMethod(
        worker_,
        [worker = worker_, sink = std::move(sink)] {
            worker->device->SetTrace(sink.get());
            worker->trace = sink;
        },
        Qt::QueuedConnection);
}

void DeviceThread::Start(Operation operation) {
    if (running_) {
        queue_.push_back(std::move(operation));
        EmitStatus();
        return;
    }
    Run(std::move(operation), false);
}

void DeviceThread::EmitStatus() {
    if (!running_) return;
    QString text = status_;
    if (!queue_.empty()) text += tr(" (ждут очереди: %1)").arg(queue_.size());
    emit StatusChanged(text);
}

void DeviceThread::Run(Operation operation, bool handOver) {
    auto running = std::make_shared<Running>();
    running_ = running;
    closeQuestion_ = operation.closeQuestion;
    stepwise_ = operation.stepwise;
    stopByStarter_ = operation.stop;
    status_ = operation.status;
    runningOwner_ = operation.owner;
    if (!handOver) emit BusyChanged(true);
    EmitStatus();
    emit ProgressChanged(0, 0);
    QMetaObject::invokeMethod(
        worker_,
        [worker = worker_, owner = this, running, op = std::move(operation)] {
            // Exchanges never run on the window's thread.
            assert(QThread::currentThread() != QCoreApplication::instance()->thread());
            device::Result result = device::Result::Stopped;
            QString failure;
            if (!running->stop) {
                Control control(owner, running, worker->device.get());
                worker->reporter->muted = op.quietReports;
                result = op.work(*worker->device, control);
                worker->reporter->muted = false;
                if (device::Failed(result)) failure = QString::fromStdString(worker->device->FailureText(result));
            }
            const device::Z51_Device::TrackerSeen seen = worker->device->Seen();
            QMetaObject::invokeMethod(
                owner,
                [owner, running, result, failure, done = op.done, seen] {
                    // A failed operation tells nothing new of the tracker (and
                    // a tracker whose port went is not shown as there).
                    if (!seen.port.empty() && !device::Failed(result)) EmitTrackerSeen(owner, seen);
                    owner->Finish(running, result, failure, done);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void DeviceThread::Finish(const std::shared_ptr<Running>& which, device::Result result, const QString& failure,
                          const std::function<void(device::Result, const QString&)>& done) {
    if (!IsCurrent(which)) return;  // abandoned: the late result changes nothing
    // The next one waiting starts before this one's outcome is shown, so a
    // message box on the outcome never holds up the queue.
    RunNextOrIdle();
    if (done) done(result, failure);
}

void DeviceThread::RunNextOrIdle() {
    running_.reset();
    closeQuestion_.clear();
    status_.clear();
    runningOwner_ = nullptr;
    stepwise_ = false;
    stopByStarter_ = nullptr;
    if (!queue_.empty()) {
        Operation next = std::move(queue_.front());
        queue_.pop_front();
        Run(std::move(next), true);  // still busy: no BusyChanged across the hand-over
        return;
    }
    emit StatusChanged(QString());
    emit BusyChanged(false);
}

void DeviceThread::Stop() {
    if (running_) running_->stop = true;
}

bool DeviceThread::StopByStarter() {
    if (!running_ || !stopByStarter_) return false;
    // A copy: the stop abandons the operation, which lets go of its own.
    const std::function<void()> stop = stopByStarter_;
    stop();
    return true;
}

void DeviceThread::Abandon() {
    if (!running_) return;
    running_->stop = true;
    RunNextOrIdle();
}

void DeviceThread::AbandonAll() {
    queue_.clear();
    Abandon();
}

void DeviceThread::AbandonOwnedBy(const void* owner) {
    if (!owner) return;
    std::erase_if(queue_, [owner](const Operation& op) { return op.owner == owner; });
    if (RunningOwnedBy(owner)) {
        Abandon();
    } else {
        EmitStatus();
    }
}

void DeviceThread::SetPortName(const std::string& name) {
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, name] { worker->device->SetPortName(name); }, Qt::QueuedConnection);
}

void DeviceThread::WaitIdle() {
    while (running_) {
        QEventLoop loop;
        connect(this, &DeviceThread::BusyChanged, &loop, [&loop](bool busy) {
            if (!busy) loop.quit();
        });
        loop.exec();
    }
}

}  // namespace z51::app
