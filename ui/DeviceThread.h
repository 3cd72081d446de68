#pragma once
// The device thread: it owns the serial port and the device object for the
// whole run, and runs the window's operations on the tracker one at a time,
// so the window never waits on an exchange. Results, progress, status texts
// and the device layer's reports come back to the window's thread as queued
// calls, in the order they were raised.

#include "device/Reporter.h"
#include "device/Z51Device.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

class QThread;

namespace z51::app {

class JournalThread;

// What an operation may do on the device thread besides its exchanges.
class OperationControl {
public:
    virtual ~OperationControl() = default;
    // True once the user asked to stop: the operation sends no further request.
    virtual bool Stopped() const = 0;
    virtual void SetStatus(const QString& text) = 0;
    // `total` 0: the number of steps is not known.
    virtual void SetProgress(int done, int total) = 0;
    // Runs `onWindow` on the window's thread, in order with everything else
    // the operation sends, unless the operation was abandoned by then: how a
    // sequence hands over what each exchange brought.
    virtual void Post(std::function<void()> onWindow) = 0;
    // Runs `question` on the window's thread after everything posted before
    // it and waits for its answer: how a sequence asks the user between two
    // exchanges. False, without asking, once the operation is stopped or
    // abandoned; a stop while the question is open gives false at once.
    virtual bool Ask(std::function<bool()> question) = 0;
};

struct Operation {
    QString status;  // shown while it runs, e.g. "Загрузка настроек..."
    // Runs on the device thread: one exchange, or a sequence that checks
    // Stopped() before each request. Returns the device result (Ok, a
    // failure, or Stopped).
    std::function<device::Result(device::Z51_Device&, OperationControl&)> work;
    // Runs on the window's thread with the result and, for a failure, the
    // message naming the port and the reason. Not called for an operation
    // the user abandoned.
    std::function<void(device::Result result, const QString& failure)> done;
    // Asked (default: stay) before the window closes while this runs.
    QString closeQuestion;
    // A sequence of exchanges: the status bar's stop ends it before its next
    // request. A single exchange is abandoned instead.
    bool stepwise = false;
    // How the status bar's stop ends it, when its starter ends it better
    // itself (a log read stops at once and says how far it came). Runs on
    // the window's thread.
    std::function<void()> stop;
    // The device layer's reports (message boxes) are dropped while it runs:
    // for a look the user did not ask for, such as the search at start-up.
    bool quietReports = false;
    // Who started it (a page), so that what it left running or waiting can
    // be abandoned when that page goes; none for the window's own.
    const void* owner = nullptr;
};

class DeviceThread final : public QObject {
    Q_OBJECT
public:
    // Makes the device object; called once, on the device thread, so the port
    // lives where it is used.
    using DeviceFactory = std::function<std::unique_ptr<device::Z51_Device>(device::Reporter& reporter)>;

    explicit DeviceThread(DeviceFactory factory, QObject* parent = nullptr);
    // Stops a running operation once its current exchange ends, then ends the
    // thread and frees the device object there.
    ~DeviceThread() override;

    // Starts an operation, or, while another runs, queues it: it waits its
    // turn and starts as soon as the ones before it end. Nothing is dropped.
    void Start(Operation operation);
    // An operation runs (or waits).
    bool Busy() const { return running_ != nullptr; }
    // Operations waiting their turn behind the running one.
    int Queued() const { return static_cast<int>(queue_.size()); }
    // Asks the running operation to stop before its next request.
    void Stop();
    // Ends the running operation the way its starter asked for, when it
    // asked: true then.
    bool StopByStarter();
    // Stops waiting for the running operation: the window is free of it at
    // once and the operation's late result is discarded. It also stops before
    // its next request. The next queued operation then starts.
    void Abandon();
    // Abandons the running operation and drops every queued one (closing).
    void AbandonAll();
    // Abandons what `owner` started: its running operation and its queued ones.
    void AbandonOwnedBy(const void* owner);
    // The running operation was started by `owner`.
    bool RunningOwnedBy(const void* owner) const { return running_ && owner && runningOwner_ == owner; }
    QString CloseQuestion() const { return closeQuestion_; }
    // What the running operation does ("Чтение журнала..."); empty when idle.
    QString StatusText() const { return status_; }
    bool Stepwise() const { return stepwise_; }
    // Keeps the window's event loop running until no operation runs (the
    // screenshot mode, tests).
    void WaitIdle();
    // The port the device object uses from its next exchange on (after the
    // operation under way, if any).
    void SetPortName(const std::string& name);
    // Every frame from the next exchange on goes to `sink` (none: the trace
    // stops). Set on the device thread between exchanges.
    void SetTrace(std::shared_ptr<device::TraceSink> sink);
    // Where the operations that change the tracker (writes, updates) keep
    // their records; none: no journal (tests, the screenshot run).
    void SetJournal(JournalThread* journal) { journal_ = journal; }
    JournalThread* Journal() const { return journal_; }

signals:
    void BusyChanged(bool busy);
    void StatusChanged(const QString& text);
    void ProgressChanged(int done, int total);
    void Report(const QString& caption, const QString& text);
    // What the exchanges so far told of the tracker (after each operation
    // that reached one and did not fail): its port, its id (-1 unknown),
    // type and version.
    void TrackerSeen(const QString& port, qint64 id, const QString& type, const QString& version);

private:
    struct Running {
        std::atomic<bool> stop{false};
    };
    class Worker;
    class Control;
    class ThreadReporter;

    QThread* thread_;
    Worker* worker_;
    std::shared_ptr<Running> running_;
    std::deque<Operation> queue_;
    QString closeQuestion_;
    QString status_;
    const void* runningOwner_ = nullptr;
    JournalThread* journal_ = nullptr;
    bool stepwise_ = false;
    std::function<void()> stopByStarter_;

    // Starts `operation` now; `handOver` when it follows another without a pause.
    void Run(Operation operation, bool handOver);
    // Starts the next queued operation, or goes idle when none waits.
    void RunNextOrIdle();
    void EmitStatus();

    void Finish(const std::shared_ptr<Running>& which, device::Result result, const QString& failure,
                const std::function<void(device::Result, const QString&)>& done);
    bool IsCurrent(const std::shared_ptr<Running>& which) const { return running_ == which; }
};

}  // namespace z51::app
