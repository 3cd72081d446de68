#pragma once
// One entry of the provisioning journal: what an operation that changed a
// tracker (a settings write, a firmware update, a station run) did to which
// tracker, where, by whom and with what result. Plain data, so the
// workflows fill it without knowing where it is kept.

#include <cstdint>
#include <optional>
#include <string>

namespace z51::tools {

enum class JournalOperation { SettingsWrite, FirmwareUpdate, Station };

// The operation's name as it is stored ("settings-write", ...), and back.
const char* OperationName(JournalOperation operation);
std::optional<JournalOperation> OperationFromName(const std::string& name);

struct JournalRecord {
    std::string uuid;     // unique on every station: a record sent twice is kept once
    std::string utcTime;  // "2026-12-13T12:37:07Z", when the operation began
    std::string station;  // the host name
    std::string user;
    std::string port;
    JournalOperation operation = JournalOperation::SettingsWrite;
    std::optional<std::uint32_t> trackerId;
    std::string versionBefore;  // the firmware version, UTF-8; empty when not read
    std::string versionAfter;
    std::string settingsFile;    // the file written, UTF-8; empty for none
    std::string settingsSha256;  // of the file's bytes, hexadecimal
    bool ok = false;
    std::string result;       // what the operation said at its end, UTF-8
    std::string differences;  // what the read-back check found, one per line
    double seconds = 0;
    std::string backupPath;  // the settings backup kept before the write
};

}  // namespace z51::tools
