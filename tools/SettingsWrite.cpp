#include "tools/SettingsWrite.h"

#include "settings/SettingsText.h"
#include "settings/ValueList.h"

#include <string>

namespace z51::tools {

SettingsWriteOutcome WriteSettingsAndVerify(device::DeviceInterface& device, settings::SettingsImage& sent,
                                            bool verify) {
    SettingsWriteOutcome outcome;
    settings::PC_OptionManager manager(sent);
    outcome.written = device.WriteSettings(settings::BuildSettingsText(manager.ValueList()).text);
    if (device::Failed(outcome.written) || !verify) return outcome;
    std::string back;
    outcome.readBack = device.ReadSettings(back);
    if (device::Succeeded(outcome.readBack)) outcome.differences = settings::VerifyWrite(sent, back);
    return outcome;
}

}  // namespace z51::tools
