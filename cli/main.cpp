// z51ctl: the configurator's work from the command line. The device commands
// arrive with the device object; until then it converts settings files.

#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"
#include "settings/ValueList.h"

#include <cstdio>
#include <iostream>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "Использование: z51ctl [--port PORT] [--quiet] COMMAND [ARGS]\n"
    "Команды:\n"
    "  settings text FILE   текст настроек, который был бы записан в трекер\n";

int SettingsTextCommand(const char* file) {
    using namespace z51::settings;
    SettingsImage image = ZeroImage();
    if (auto error = ReadSettingsFile(file, image)) {
        std::cerr << error->Message() << '\n';
        return 1;
    }
    PC_OptionManager manager(image);
    const SettingsText text = BuildSettingsText(manager.ValueList());
    for (const std::string& line : text.omitted) {
        std::cerr << "Строка не войдет в текст настроек (50 символов или длиннее): " << line << '\n';
    }
    std::fwrite(text.text.data(), 1, text.text.size(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "settings" && std::string_view(argv[2]) == "text") {
        return SettingsTextCommand(argv[3]);
    }
    std::cerr << kUsage;
    return argc == 1 ? 0 : 2;
}
