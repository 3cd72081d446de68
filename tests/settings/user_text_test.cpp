// The core's texts that a person reads: as written without a translator,
// through the front-end's translator when it set one (the port's failure
// texts among them), and the placeholders filled in one pass.

#include "device/PortFailure.h"
#include "settings/UserText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace z51::settings {
namespace {

TEST(UserText, PlaceholdersAreFilledOnceInOrder) {
    const struct {
        const char* pattern;
        std::initializer_list<std::string> args;
        const char* expected;
    } cases[] = {
        {"Порт %1 не существует.", {"/dev/ttyACM0"}, "Порт /dev/ttyACM0 не существует."},
        {"%2 и %1", {"a", "b"}, "b и a"},
        {"%1", {"%2"}, "%2"},               // an argument is not read again
        {"100% %3 %", {"x"}, "100% %3 %"},  // no argument for it: left as written
        {"", {}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Fill(c.pattern, c.args), c.expected) << c.pattern;
}

TEST(UserText, TheFrontEndsTranslatorIsUsedWhenSet) {
    EXPECT_EQ(device::PortLostText("COM5"), "Связь с трекером потеряна: порт COM5 исчез");
    SetTextTranslator([](const char* context, const char* text) -> std::string {
        if (std::strcmp(context, "device") == 0 && std::strstr(text, "исчез")) {
            return "Connection to the tracker lost: port %1 disappeared";
        }
        return text;
    });
    EXPECT_EQ(device::PortLostText("COM5"), "Connection to the tracker lost: port COM5 disappeared");
    EXPECT_EQ(Tr("device", "Порт %1 не открывается"), "Порт %1 не открывается") << "what it does not know stays";
    SetTextTranslator(nullptr);
    EXPECT_EQ(device::PortLostText("COM5"), "Связь с трекером потеряна: порт COM5 исчез");
}

}  // namespace
}  // namespace z51::settings
