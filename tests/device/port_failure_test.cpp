// What a busy port's message says of the programs that hold it, and the
// advice when it is ModemManager probing a new port.

#include "device/PortFailure.h"

#include <gtest/gtest.h>

namespace z51::device {
namespace {

TEST(PortFailure, BusyPortNamesItsHolders) {
    const std::string busy = "Порт /dev/ttyACM0 занят другой программой.";
    const std::string advice =
        " ModemManager проверяет новый порт несколько секунд после подключения: подождите и повторите или "
        "остановите его (sudo systemctl stop ModemManager).";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, busy},
        {{"minicom (PID 4242)"}, busy + " Порт открыт: minicom (PID 4242)."},
        {{"ModemManager (PID 812)"}, busy + " Порт открыт: ModemManager (PID 812)." + advice},
        {{"ModemManager (PID 812)", "minicom (PID 4242)"},
         busy + " Порт открыт: ModemManager (PID 812), minicom (PID 4242)." + advice},
    };
    for (const auto& [holders, text] : cases) {
        PortFailure failure{PortProblem::Busy, "/dev/ttyACM0", {}};
        failure.holders = holders;
        EXPECT_EQ(DescribePortFailure(failure), text);
    }
}

}  // namespace
}  // namespace z51::device
