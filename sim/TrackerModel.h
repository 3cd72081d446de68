#pragma once
// What the simulated tracker knows and how it answers each request: identity,
// version, settings text, log, diagnostic block and firmware transfer.

#include "device/LogMessages.h"
#include "device/Message.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace z51::sim {

struct TrackerConfig {
    std::uint32_t id = 51000001;
    std::string type = "ORTEX Z51";
    std::string version = "000.008";  // older than the carried image
    std::string rest = "sim";
    std::string settingsText = "AccesPointName=internet\nServerIP=192.168.10.5\nServerPort=8000\n";
    std::string stateFile;  // keeps the settings text across runs when set
    int logRecords = 300;
    std::uint32_t logFirst = 1;  // index of the oldest record
    int dropFragment = 0;        // 1-based fragment of a transfer left without acknowledgement, once
    bool noCommitAck = false;
    // Requests left unanswered after a restart, while the tracker starts up.
    int bootSilence = 0;
    // "NAME=VALUE": the tracker keeps this value of NAME whatever it is sent
    // (a tracker that stores a setting differently). Empty: none.
    std::string alter;
};

class TrackerModel {
public:
    explicit TrackerModel(TrackerConfig config);

    // The reply to a request, or none (restart, a refused fragment or commit,
    // a request the tracker does not answer).
    std::unique_ptr<ortex::tlm::messages::Message> Answer(const ortex::tlm::messages::Message& request);

    std::string VersionText() const { return config_.type + "\n" + config_.version + "\n" + config_.rest; }
    const std::string& SettingsText() const { return config_.settingsText; }

private:
    TrackerConfig config_;
    std::vector<ortex::tlm::messages::LogRecord> log_;
    std::uint32_t lastIndex_ = 0;
    std::vector<std::uint8_t> transfer_;  // fragments received since the last begin
    int fragmentsSeen_ = 0;
    bool dropped_ = false;
    std::optional<std::string> pendingVersion_;
    int bootSilenceLeft_ = 0;  // takes effect at the next restart
    std::chrono::steady_clock::time_point started_;

    std::unique_ptr<ortex::tlm::messages::Message> LogRecords(std::uint32_t from, std::uint16_t maxBodySize) const;
    std::unique_ptr<ortex::tlm::messages::Message> Diagnostic() const;
    bool CommitIsValid(std::uint32_t length, std::uint32_t crc);
    void SaveState() const;
    std::string Altered(std::string text) const;
};

}  // namespace z51::sim
