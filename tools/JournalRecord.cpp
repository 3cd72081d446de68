/*
 * Maps each journal operation to its stored name and back through one three-entry table searched
 * linearly, so both directions stay in step. An unlisted value gives an empty name and an unknown
 * name gives no operation.
 */
#include "tools/JournalRecord.h"

namespace z51::tools {

namespace {

struct NamedOperation {
    JournalOperation operation;
    const char* name;
};

constexpr NamedOperation kNames[] = {
    {JournalOperation::SettingsWrite, "settings-write"},
    {JournalOperation::FirmwareUpdate, "firmware-update"},
    {JournalOperation::Station, "station"},
};

}  // namespace

const char* OperationName(JournalOperation operation) {
    for (const NamedOperation& n : kNames) {
        if (n.operation == operation) return n.name;
    }
    return "";
}

std::optional<JournalOperation> OperationFromName(const std::string& name) {
    for (const NamedOperation& n : kNames) {
        if (name == n.name) return n.operation;
    }
    return std::nullopt;
}

}  // namespace z51::tools
