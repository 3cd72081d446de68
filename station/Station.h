#pragma once
// The production line's station: it watches the serial ports, and every
// tracker that appears on one gets the same provisioning (tools/Provisioning)
// on a thread of its own, so several ports are served at once. Each finished
// tracker is written to the journal. The owner calls Poll() from its own
// thread (z51ctl's loop, the window's timer): the journal and the results
// stay on that thread.

#include "journal/Journal.h"
#include "tools/Provisioning.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace z51::serial {
class PortWatcher;
}

namespace z51::station {

struct StationOptions {
    tools::ProvisioningPlan plan;  // plan.firmware, when set, outlives the station
    std::filesystem::path settingsFile;
    // The SHA-256 of the file's bytes the settings were read from (see
    // LoadStationSettings): every record carries it, whatever becomes of the
    // file during the run.
    std::string settingsSha256;
    // Which ports are served: a wildcard pattern ("/dev/ttyACM*", "ttyUSB?")
    // matched against the port's path or its last part. Empty: the USB
    // serial ports, or every port of a Z51_PORTS_DIR folder.
    std::string portPattern;
    std::optional<std::size_t> count;              // stop taking trackers after this many
    std::chrono::milliseconds watchInterval{100};  // a tracker waits at most this long to be seen
};

// One tracker's end at the station.
struct StationResult {
    std::string utcTime;  // when it began
    std::string port;
    tools::ProvisioningOutcome outcome;
    double seconds = 0;
    journal::Recorded journaled;
};

// What a look brought.
struct StationReport {
    std::vector<std::string> started;  // ports where a tracker is now served
    std::vector<StationResult> finished;
    std::vector<std::string> journalNotes;  // the journal's trouble, once per change
};

class Station {
public:
    // `journal` may be null (no journal) and outlives the station.
    Station(StationOptions options, journal::Journal* journal);
    ~Station();  // waits for the trackers under way
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    StationReport Poll();
    // No new trackers; the ones under way finish.
    void StopTaking() { taking_ = false; }
    bool Taking() const { return taking_; }
    std::size_t UnderWay() const;
    std::size_t Finished() const { return finished_; }
    std::size_t Failed() const { return failed_; }
    // Nothing more will happen: no longer taking, nothing under way.
    bool Over() const { return !taking_ && UnderWay() == 0; }

    // The journal's record of a finished tracker (what Poll journals, for an
    // owner that journals on its own).
    tools::JournalRecord RecordOf(const StationResult& result) const;

    // Whether `port` is one the station serves.
    static bool Serves(const std::string& pattern, const std::string& port);

private:
    struct Worker;
    struct Shared;

    StationOptions options_;
    journal::Journal* journal_;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<serial::PortWatcher> watcher_;
    std::map<std::string, std::unique_ptr<Worker>> workers_;  // by port; finished ones stay until it goes
    bool taking_ = true;
    std::size_t finished_ = 0;
    std::size_t failed_ = 0;
    std::string lastJournalTrouble_;
    std::chrono::steady_clock::time_point lastPush_{};

    // `onlyRestarting`: the station takes no new tracker; the port is only
    // looked at for a tracker restarting under another worker.
    void Start(const std::string& port, bool onlyRestarting);
    journal::Recorded Journal(const StationResult& result);
};

}  // namespace z51::station
