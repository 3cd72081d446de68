// Which programs hold a port open: read from a /proc-shaped folder the test
// makes (a process whose descriptor is the device, one with another file,
// one that is no process), and from the real /proc, which never names this
// process itself.

#include "serial/PortHolders.h"
#include "settings/temp_dir.h"
#include "support/pty_pair.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace z51::testing {
namespace {

void FakeProcess(const std::filesystem::path& proc, const std::string& pid, const std::string& name,
                 const std::string& opened) {
    std::filesystem::create_directories(proc / pid / "fd");
    std::ofstream(proc / pid / "comm") << name << "\n";
    std::filesystem::create_symlink(opened, proc / pid / "fd" / "3");
}

TEST(PortHolders, FromTheProcessesThatHaveTheDeviceOpen) {
    const PtyPair pty;  // this process holds both sides
    ASSERT_TRUE(pty.ok());
    const std::string slave = pty.path();
    TempDir dir;
    const auto proc = dir / "proc";
    FakeProcess(proc, "812", "ModemManager", slave);
    FakeProcess(proc, "77", "minicom", slave);
    FakeProcess(proc, "90", "bash", "/dev/null");
    FakeProcess(proc, "self", "not-a-process", slave);
    EXPECT_EQ(serial::PortHolders(slave, proc.string()),
              (std::vector<std::string>{"minicom (PID 77)", "ModemManager (PID 812)"}));
    EXPECT_TRUE(serial::PortHolders("/dev/z51-no-such-port", proc.string()).empty());
    EXPECT_TRUE(serial::PortHolders(proc.string(), proc.string()).empty()) << "a folder is no device";

    // The real /proc never names this process, which holds the slave.
    const std::string self = "(PID " + std::to_string(::getpid()) + ")";
    for (const std::string& holder : serial::PortHolders(slave)) EXPECT_EQ(holder.find(self), std::string::npos);
}

}  // namespace
}  // namespace z51::testing
