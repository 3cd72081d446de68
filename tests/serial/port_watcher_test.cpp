// The port watcher: the comparison of two looks, the folder of links that
// stands in for the system's list, and the watcher's thread reporting a
// port that appears and one that goes.

#include "serial/PortWatcher.h"
#include "settings/temp_dir.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace z51::testing {
namespace {

using serial::PortChanges;
using Ports = std::vector<std::string>;

// A port is in appeared when it is in now but not before, and in gone when the reverse holds. A
// port present in both looks, like ttyS0 in the third case, is in neither.
TEST(PortWatcher, ComparesTwoLooks) {
    struct Case {
        Ports before, now, appeared, gone;
    };
    const Case cases[] = {
        {{}, {"/dev/ttyACM0"}, {"/dev/ttyACM0"}, {}},
        {{"/dev/ttyACM0"}, {}, {}, {"/dev/ttyACM0"}},
        {{"/dev/ttyACM0", "/dev/ttyS0"}, {"/dev/ttyACM1", "/dev/ttyS0"}, {"/dev/ttyACM1"}, {"/dev/ttyACM0"}},
        {{"/dev/ttyS0"}, {"/dev/ttyS0"}, {}, {}},
    };
    for (const Case& c : cases) {
        const PortChanges changes = serial::ComparePorts(c.before, c.now);
        EXPECT_EQ(changes.appeared, c.appeared);
        EXPECT_EQ(changes.gone, c.gone);
    }
}

// Z51_PORTS_DIR for the life of the object.
class PortsFolder {
public:
    // The third argument 1 replaces any value the variable already had. The destructor removes the
    // variable rather than restoring an earlier one.
    PortsFolder() { setenv("Z51_PORTS_DIR", dir_.path().c_str(), 1); }
    ~PortsFolder() { unsetenv("Z51_PORTS_DIR"); }
    std::filesystem::path operator/(const std::string& name) const { return dir_ / name; }

private:
    // The member is built before the constructor body runs, so the folder exists by the time its
    // path is exported.
    TempDir dir_;
};

TEST(PortWatcher, ListsTheFolderLinksThatLeadSomewhere) {
    PortsFolder folder;
    TempDir devices;
    std::ofstream(devices / "pts1") << "";
    std::filesystem::create_symlink(devices / "pts1", folder / "ttyACM0");
    std::filesystem::create_symlink(devices / "pts2", folder / "ttyACM1");
    // Only links whose target exists are listed: ttyACM1 leads to pts2, which was never created.
    EXPECT_EQ(serial::PresentPorts(), Ports{(folder / "ttyACM0").string()});
    EXPECT_TRUE(serial::PortPresent((folder / "ttyACM0").string()));
    EXPECT_FALSE(serial::PortPresent((folder / "ttyACM1").string())) << "a link whose port went";
}

TEST(PortWatcher, ReportsPortsAsTheyComeAndGo) {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<PortChanges> seen;
    Ports present;  // what the watcher's listing returns
    {
        // The watcher takes a change callback, a 5 ms look period and a listing function that
        // stands in for the system's list of ports.
        serial::PortWatcher watcher(
            [&](const PortChanges& c) {
                // The callback runs on the watcher's thread, so seen is guarded by the same mutex
                // the test waits on.
                const std::lock_guard lock(mutex);
                seen.push_back(c);
                changed.notify_all();
            },
            std::chrono::milliseconds(5),
            [&] {
                // The watcher's thread reads present while the test thread replaces it, so both
                // sides take the lock and the list is returned as a copy.
                const std::lock_guard lock(mutex);
                return present;
            });
        // The predicate form returns at once if enough reports have already come, and keeps
        // waiting through spurious wakeups.
        const auto waitFor = [&](std::size_t n) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return seen.size() >= n; });
        };
        waitFor(1);  // the first look, with no port yet
        {
            const std::lock_guard lock(mutex);
            present = {"/dev/ttyACM0"};
        }
        waitFor(2);
        {
            const std::lock_guard lock(mutex);
            present = {"/dev/ttyACM1"};
        }
        // Leaving this block destroys the watcher and stops its thread, so seen can be read below
        // without the lock.
        waitFor(3);
    }
    ASSERT_EQ(seen.size(), 3u) << "no report while nothing changes";
    // The first look is reported even though it found no port.
    EXPECT_TRUE(seen[0].Empty());
    EXPECT_EQ(seen[1].appeared, Ports{"/dev/ttyACM0"});
    EXPECT_EQ(seen[2].appeared, Ports{"/dev/ttyACM1"});
    // Replacing ttyACM0 with ttyACM1 comes as a single report carrying both the appeared and the
    // gone port.
    EXPECT_EQ(seen[2].gone, Ports{"/dev/ttyACM0"});
}

}  // namespace
}  // namespace z51::testing
