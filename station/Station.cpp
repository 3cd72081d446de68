#include "station/Station.h"

#include "device/Z51Device.h"
#include "serial/PortWatcher.h"
#include "serial/VcomLink.h"
#include "settings/TextFile.h"
#include "settings/UserText.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <thread>

#ifndef _WIN32
#include <fnmatch.h>
#endif

namespace z51::station {

namespace {

using Clock = std::chrono::steady_clock;

bool Matches(const std::string& pattern, const std::string& text) {
#ifdef _WIN32
    // COM ports: a trailing "*" is the only wildcard worth having there.
    if (!pattern.empty() && pattern.back() == '*') return text.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
    return pattern == text;
#else
    return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
#endif
}

}  // namespace

// What the station and its workers share: the watcher's news, and the
// trackers restarting after an update, by id, with the port each came back
// on once a newly appeared port answered with its id.
struct Station::Shared {
    std::mutex mutex;
    serial::PortChanges changes;
    std::map<std::uint32_t, std::optional<std::string>> restarting;
};

struct Station::Worker {
    std::unique_ptr<QThread> thread;
    std::atomic<bool> done{false};
    bool reported = false;
    bool handedOver = false;  // the port's tracker was one restarting under another worker
    bool portGone = false;
    StationResult result;
};

namespace {

// How one worker's provisioning meets the station.
class WorkerFrontEnd final : public tools::ProvisioningFrontEnd {
public:
    using RestartingTrackers = std::map<std::uint32_t, std::optional<std::string>>;
    WorkerFrontEnd(std::mutex& mutex, RestartingTrackers& restarting) : mutex_(mutex), restarting_(restarting) {}
    ~WorkerFrontEnd() override {
        if (!id_) return;
        const std::lock_guard lock(mutex_);
        restarting_.erase(*id_);
    }
    void Step(const std::string&) override {}
    bool PortGone(const std::string& port) override { return !serial::PortPresent(port); }
    void Restarting(std::uint32_t id) override {
        const std::lock_guard lock(mutex_);
        restarting_[id] = std::nullopt;
        id_ = id;
    }
    std::vector<std::string> PortsAfterRestart(std::uint32_t id, const std::string&) override {
        const std::lock_guard lock(mutex_);
        const auto it = restarting_.find(id);
        if (it == restarting_.end() || !it->second) return {};
        return {*it->second};
    }

private:
    std::mutex& mutex_;
    RestartingTrackers& restarting_;
    std::optional<std::uint32_t> id_;
};

}  // namespace

Station::Station(StationOptions options, journal::Journal* journal)
    : options_(std::move(options)), journal_(journal), shared_(std::make_shared<Shared>()) {
    std::weak_ptr<Shared> weak = shared_;
    watcher_ = std::make_unique<serial::PortWatcher>(
        [weak](const serial::PortChanges& changes) {
            const auto shared = weak.lock();
            if (!shared) return;
            const std::lock_guard lock(shared->mutex);
            for (const std::string& port : changes.appeared) {
                std::erase(shared->changes.gone, port);
                shared->changes.appeared.push_back(port);
            }
            for (const std::string& port : changes.gone) {
                std::erase(shared->changes.appeared, port);
                shared->changes.gone.push_back(port);
            }
        },
        options_.watchInterval);
}

Station::~Station() {
    watcher_.reset();
    for (auto& [port, worker] : workers_) worker->thread->wait();
}

bool Station::Serves(const std::string& pattern, const std::string& port) {
    if (pattern.empty()) {
        const char* folder = std::getenv("Z51_PORTS_DIR");
        return (folder && *folder) || serial::IsUsbSerialPort(port);
    }
    const auto slash = port.find_last_of("/\\");
    return Matches(pattern, port) || (slash != std::string::npos && Matches(pattern, port.substr(slash + 1)));
}

std::size_t Station::UnderWay() const {
    return static_cast<std::size_t>(
        std::count_if(workers_.begin(), workers_.end(), [](const auto& entry) { return !entry.second->reported; }));
}

void Station::Start(const std::string& port, bool onlyRestarting) {
    auto worker = std::make_unique<Worker>();
    Worker* w = worker.get();
    w->result.port = port;
    w->result.utcTime = journal::UtcNow();
    const tools::ProvisioningPlan plan = options_.plan;
    const std::shared_ptr<Shared> shared = shared_;
    // A QThread, not a plain thread: the serial port needs a Qt thread.
    w->thread.reset(QThread::create([w, plan, shared, port, onlyRestarting] {
        const auto start = Clock::now();
        device::Z51_Device device(std::make_unique<serial::VcomLink>(), nullptr, nullptr);
        device.SetPortName(port);
        // A port that has just appeared may be held a few seconds by a
        // program that probes new modems: its open is tried again.
        std::uint32_t id = 0;
        device::Result answered = device.ReadId(id);
        for (int attempt = 0; attempt < 5 && answered == device::Result::PortClosed && serial::PortPresent(port);
             ++attempt) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            answered = device.ReadId(id);
        }
        if (device::Succeeded(answered)) {
            const std::lock_guard lock(shared->mutex);
            if (const auto it = shared->restarting.find(id); it != shared->restarting.end()) {
                // The tracker restarting under another worker came back here.
                it->second = port;
                w->handedOver = true;
            }
        }
        // A station that takes no new tracker only looked for a restarting one.
        if (onlyRestarting && !w->handedOver) w->handedOver = true;
        if (!w->handedOver) {
            WorkerFrontEnd frontEnd(shared->mutex, shared->restarting);
            tools::ProvisioningPlan own = plan;
            own.utcSeconds = std::time(nullptr);
            w->result.outcome = tools::ProvisionTracker(device, own, frontEnd);
            // A tracker lost before the workflow read its id still has the
            // one it gave first.
            if (!w->result.outcome.trackerId && device::Succeeded(answered)) w->result.outcome.trackerId = id;
        }
        w->result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        w->done = true;
    }));
    w->thread->start();
    workers_.erase(port);  // a new tracker on a port seen before
    workers_[port] = std::move(worker);
}

StationReport Station::Poll() {
    StationReport report;
    serial::PortChanges changes;
    {
        const std::lock_guard lock(shared_->mutex);
        std::swap(changes, shared_->changes);
    }
    for (const std::string& port : changes.gone) {
        const auto it = workers_.find(port);
        if (it == workers_.end()) continue;
        it->second->portGone = true;
    }
    // Finished trackers are reported once; a port whose tracker went may
    // serve the next one.
    for (auto it = workers_.begin(); it != workers_.end();) {
        Worker& w = *it->second;
        if (w.done && !w.reported) {
            w.thread->wait();
            w.reported = true;
            if (!w.handedOver) {
                ++finished_;
                failed_ += !w.result.outcome.Ok();
                w.result.journaled = Journal(w.result);
                if (!w.result.journaled.trouble.empty() && w.result.journaled.trouble != lastJournalTrouble_) {
                    report.journalNotes.push_back(w.result.journaled.trouble);
                }
                lastJournalTrouble_ = w.result.journaled.trouble;
                report.finished.push_back(w.result);
            }
        }
        it = w.reported && w.portGone ? workers_.erase(it) : std::next(it);
    }
    if (options_.count && finished_ >= *options_.count) taking_ = false;
    // A tracker restarting after its update may come back on a new port:
    // new ports are looked at then even when no new tracker is taken.
    bool restarting = false;
    {
        const std::lock_guard lock(shared_->mutex);
        restarting = !shared_->restarting.empty();
    }
    for (const std::string& port : changes.appeared) {
        if (!Serves(options_.portPattern, port)) continue;
        const bool full = !taking_ || (options_.count && finished_ + UnderWay() >= *options_.count);
        if (full && !restarting) continue;
        if (const auto it = workers_.find(port); it != workers_.end() && !it->second->reported) continue;
        Start(port, full);
        report.started.push_back(port);
    }
    // Records kept while the shared server was away go once it is back.
    if (journal_ && journal_->HasServer() && Clock::now() - lastPush_ > std::chrono::seconds(5)) {
        lastPush_ = Clock::now();
        if (journal_->UnsentCount() > 0) {
            const journal::Pushed pushed = journal_->Push();
            if (pushed.sent > 0) {
                report.journalNotes.push_back(settings::Fill(
                    Z51_TR("station", "Отправлено на сервер журнала записей: %1"), {std::to_string(pushed.sent)}));
                lastJournalTrouble_.clear();
            }
        }
    }
    return report;
}

journal::Recorded Station::Journal(const StationResult& result) {
    if (!journal_) return {};
    return journal_->Add(RecordOf(result));
}

tools::JournalRecord Station::RecordOf(const StationResult& result) const {
    const tools::ProvisioningOutcome& o = result.outcome;
    std::string differences;
    for (const auto& d : o.differences) differences += d.Line() + "\n";
    tools::JournalRecord record;
    record.utcTime = result.utcTime;
    record.station = journal::StationName();
    record.user = journal::UserName();
    record.port = o.port.empty() ? result.port : o.port;
    record.operation = tools::JournalOperation::Station;
    record.trackerId = o.trackerId;
    record.versionBefore = o.versionBefore;
    record.versionAfter = o.versionAfter;
    record.settingsFile = settings::PathText(options_.settingsFile);
    record.settingsSha256 = options_.settingsSha256;
    record.ok = o.Ok();
    record.result = o.message;
    record.differences = differences;
    record.seconds = result.seconds;
    record.backupPath = o.backup.empty() ? std::string() : settings::PathText(o.backup);
    return record;
}

}  // namespace z51::station
