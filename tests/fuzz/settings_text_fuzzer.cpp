// libFuzzer target: any bytes as the settings text a tracker sends. Parsing
// must keep every text field terminated, and the text built back from the
// result must parse to the same image.

#include "settings/SettingsText.h"
#include "settings/ValueList.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace z51::settings;
    SettingsImage image = ZeroImage();
    PC_OptionManager manager(image);
    AbstractValueList& values = manager.ValueList();
    ReadSettingsText(values, std::string_view(reinterpret_cast<const char*>(data), size));
    for (int i = 0; i < values.Count(); ++i) {
        const OptionRecord& r = values.Record(i);
        if (r.type == OptionType::String && values.TextValue(i).size() >= static_cast<std::size_t>(r.size)) {
            __builtin_trap();
        }
    }
    // What the text carries comes back the same.
    const SettingsText text = BuildSettingsText(values);
    SettingsImage again = ZeroImage();
    PC_OptionManager againManager(again);
    ReadSettingsText(againManager.ValueList(), text.text);
    const SettingsText second = BuildSettingsText(againManager.ValueList());
    if (second.text != text.text) __builtin_trap();
    return 0;
}
