/*
 * Writes a settings image to the tracker, optionally reads it back and compares, then turns that
 * outcome into a journal record whose text names the first step that failed.
 */
#include "tools/SettingsWrite.h"

#include "settings/SettingsText.h"
#include "settings/UserText.h"
#include "settings/ValueList.h"

#include <string>

namespace z51::tools {

SettingsWriteOutcome WriteSettingsAndVerify(device::DeviceInterface& device, settings::SettingsImage& sent,
                                            bool verify) {
    SettingsWriteOutcome outcome;
    settings::PC_OptionManager manager(sent);
    outcome.written = device.WriteSettings(settings::BuildSettingsText(manager.ValueList()).text);
    // A failed or unverified write returns here, leaving readBack at Stopped and differences
    // empty.
    if (device::Failed(outcome.written) || !verify) return outcome;
    std::string back;
    outcome.readBack = device.ReadSettings(back);
    if (device::Succeeded(outcome.readBack)) outcome.differences = settings::VerifyWrite(sent, back);
    return outcome;
}

JournalRecord SettingsWriteRecord(const SettingsWriteOutcome& outcome, bool verify) {
    JournalRecord record;
    record.operation = JournalOperation::SettingsWrite;
    // Checked in step order, so a failed write hides everything after it; ok is set only for an
    // unverified write or a verified one with no differences.
    if (device::Failed(outcome.written)) {
        record.result = Z51_TR("tools", "Настройки не записаны");
    } else if (!verify) {
        record.ok = true;
        record.result = Z51_TR("tools", "Настройки записаны.");
    } else if (device::Failed(outcome.readBack)) {
        record.result = Z51_TR("tools", "Настройки записаны, но не проверены: трекер не отдал их обратно.");
    } else if (outcome.differences.empty()) {
        record.ok = true;
        record.result = Z51_TR("tools", "Настройки записаны и проверены.");
    } else {
        // Three differences put 3 into the text and add three lines, one per difference.
        record.result = settings::Fill(Z51_TR("tools", "Трекер хранит не то, что записано (%1)"),
                                       {std::to_string(outcome.differences.size())});
        for (const auto& d : outcome.differences) record.differences += d.Line() + "\n";
    }
    return record;
}

}  // namespace z51::tools
