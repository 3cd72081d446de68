// The real device object against the simulator, over a pseudo-terminal.

#include "device/ImageCrc.h"
#include "device/MessageFactory.h"
#include "device/Z51Device.h"
#include "serial/VcomLink.h"
#include "settings/TextFile.h"
#include "support/recording_reporter.h"
#include "support/sim_process.h"
#include "tools/FirmwareImage.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <set>

namespace z51::testing {
namespace {

using namespace std::chrono;
using device::DeviceTimings;
using device::Z51_Device;
namespace m = ortex::tlm::messages;

// Holds one device together with the reporter and the in-memory port store that it writes to.
// Members are built in declaration order, so reporter and store exist before device receives their
// addresses in the constructor.
struct Rig {
    // The store starts out holding the given port name. The device gets a new VcomLink and the
    // timings, which stay at their defaults unless a test passes shorter ones.
    explicit Rig(const std::string& port, DeviceTimings timings = {})
        : store(port), device(std::make_unique<serial::VcomLink>(), &store, &reporter, timings) {}
    RecordingReporter reporter;
    device::MemoryPortStore store;
    Z51_Device device;
};

// Runs f once and returns the steady-clock time it took, truncated to whole milliseconds.
template <typename F>
milliseconds Timed(F&& f) {
    const auto start = steady_clock::now();
    f();
    return duration_cast<milliseconds>(steady_clock::now() - start);
}

// Runs every ordinary operation against one simulator, in order, and later steps depend on earlier
// ones. The second ReadId expects the 77 written by SetId. The last bounds read expects the log
// that ClearLog just emptied.
TEST(DeviceE2E, EveryOperationSucceeds) {
    SimProcess sim({"--log-records", "120"});
    ASSERT_TRUE(sim.ready());
    Rig rig(sim.link());
    Z51_Device& d = rig.device;

    std::uint32_t id = 0;
    ASSERT_EQ(d.ReadId(id), device::Result::Ok);
    // 51000001 is the id the simulator reports when it is started without --id.
    EXPECT_EQ(id, 51000001u);
    EXPECT_EQ(d.SetId(77), device::Result::Ok);
    EXPECT_EQ(d.ReadId(id), device::Result::Ok);
    EXPECT_EQ(id, 77u);

    std::string version;
    ASSERT_EQ(d.ReadVersion(version), device::Result::Ok);
    device::VersionRecord record;
    d.SplitVersionText(record, version);
    EXPECT_STREQ(record.type, "ORTEX Z51");
    EXPECT_STREQ(record.version, "000.008");

    // The text read back is compared byte for byte, so it must come back exactly as written,
    // including the leading zero of ServerPort=0465.
    const std::string text = "TrackMode=3\nEvent0=512\nServerPort=0465\n";
    EXPECT_EQ(d.WriteSettings(text), device::Result::Ok);
    std::string readBack;
    ASSERT_EQ(d.ReadSettings(readBack), device::Result::Ok);
    EXPECT_EQ(readBack, text);

    std::uint32_t first = 99, last = 99;
    ASSERT_EQ(d.ReadLogBounds(first, last), device::Result::Ok);
    EXPECT_EQ(first, 1u);
    // With --log-records 120 the simulator reports bounds of 1 and 121.
    EXPECT_EQ(last, 121u);

    std::unique_ptr<m::LogRecordsMessage> records;
    // Reads starting at index 1, with 4096 as the third argument. The test only requires more than
    // 10 records back, the first one numbered 1.
    ASSERT_EQ(d.ReadLogRecords(records, 1, 4096), device::Result::Ok);
    ASSERT_GT(records->RecordCount(), 10u);
    EXPECT_EQ(records->Record(0).index, 1u);
    std::set<std::uint16_t> types;
    for (const auto& r : records->Records()) {
        // Every record must decode. The set of types seen is then compared as a whole, so a type
        // added to or missing from the simulator's log fails the test.
        const auto decoded = m::DecodeLogRecord(r);
        ASSERT_NE(decoded, nullptr) << r.index;
        types.insert(decoded->GetType());
    }
    EXPECT_EQ(types, (std::set<std::uint16_t>{92, 96, 101, 111, 112, 113, 141}));

    m::DiagnosticBlock block{};
    ASSERT_EQ(d.ReadDiagnostic(block), device::Result::Ok);
    // The diagnostic block's RTC time must be within 5 seconds of the host's std::time, which
    // counts seconds since the epoch.
    EXPECT_NEAR(m::DiagnosticView::Read(block).rtcTime, static_cast<double>(std::time(nullptr)), 5);

    EXPECT_EQ(d.StartCalibration(12500, 4500), device::Result::Ok);

    // ClearLog writes the new last index into its argument, and it must be 0 here.
    ASSERT_EQ(d.ClearLog(last), device::Result::Ok);
    EXPECT_EQ(last, 0u);  // numbering starts again
    first = 99;
    ASSERT_EQ(d.ReadLogBounds(first, last), device::Result::Ok);
    EXPECT_EQ(first, 0u);  // an empty log

    EXPECT_EQ(d.Restart(), device::Result::Ok);
}

// With no records at all, both bounds come back as 0.
TEST(DeviceE2E, EmptyLogBounds) {
    SimProcess sim({"--log-records", "0"});
    ASSERT_TRUE(sim.ready());
    Rig rig(sim.link());
    std::uint32_t first = 99, last = 99;
    ASSERT_EQ(rig.device.ReadLogBounds(first, last), device::Result::Ok);
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(last, 0u);
}

// The carried image's size goes through begin, 129 fragments and a commit the
// simulator checks; after a restart the tracker reports the new version.
TEST(DeviceE2E, FullFirmwareTransferCommits) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    // The refused commit below waits out the reply time-out: a short one.
    Rig rig(sim.link(), DeviceTimings{milliseconds(1000), milliseconds(10000), milliseconds(5000)});
    Z51_Device& d = rig.device;
    const auto image = tools::FirmwareImage::FromResource(tools::MakeCarriedImage());
    ASSERT_TRUE(image);
    // Fragments are cut at 1024 bytes, and n takes whatever is left for the last one. For a
    // 131084-byte buffer, that is 128 full fragments and a 12-byte 129th fragment at offset
    // 131072.
    ASSERT_EQ(image->Length(), 131084u);
    const auto buffer = image->TransferBuffer();

    ASSERT_EQ(d.BeginFirmwareUpdate(), device::Result::Ok);
    int fragments = 0;
    for (std::size_t offset = 0; offset < buffer.size(); offset += 1024) {
        const auto n = static_cast<std::uint16_t>(std::min<std::size_t>(1024, buffer.size() - offset));
        ASSERT_EQ(d.SendFirmwareFragment(buffer.data() + offset, static_cast<std::uint32_t>(offset), n),
                  device::Result::Ok)
            << offset;
        ++fragments;
    }
    EXPECT_EQ(fragments, 129);
    // The checksum with its lowest bit flipped must go unacknowledged, so the call waits out the
    // reply time-out and returns Timeout. The correct commit follows right after, in the same
    // update.
    EXPECT_EQ(d.CommitFirmwareUpdate(image->Crc() ^ 1, static_cast<std::uint32_t>(image->Length())),
              device::Result::Timeout)
        << "a wrong checksum must not be acknowledged";
    ASSERT_EQ(d.CommitFirmwareUpdate(image->Crc(), static_cast<std::uint32_t>(image->Length())), device::Result::Ok);
    ASSERT_EQ(d.Restart(), device::Result::Ok);
    std::string version;
    ASSERT_EQ(d.ReadVersion(version), device::Result::Ok);
    // After the restart the version reads 000.009, not the 000.008 the simulator starts with.
    EXPECT_EQ(version, "ORTEX Z51\n000.009\nsim");
}

// One injected fault: a label for the trace, the simulator's arguments, the result ReadId must
// return, and the least time the call may take.
struct FaultCase {
    const char* what;
    QStringList args;
    device::Result result;
    milliseconds atLeast;
};

// Each injected fault over a real pseudo-terminal gives its result code, no
// sooner than its time-out where it has one, and leaves the caller's variable
// alone. Their exact timing is checked on a driven clock by the simulated
// tracker's tests; a short reply time-out keeps this one quick.
TEST(DeviceE2E, InjectedFaultsGiveTheirResults) {
    const DeviceTimings quick{milliseconds(1000), milliseconds(1000), milliseconds(2000)};
    // Faults that show in the bytes themselves (wrong type, undecodable, garbage) have a minimum
    // of 0, since they need not wait. The 200 ms and 1500 ms delays fall either side of the 1000
    // ms minimum that the time-out cases expect.
    const FaultCase cases[] = {
        {"silence", {"--fault", "silence"}, device::Result::Timeout, milliseconds(1000)},
        {"wrong type", {"--fault", "wrong-type"}, device::Result::Invalid, milliseconds(0)},
        {"undecodable", {"--fault", "undecodable"}, device::Result::Invalid, milliseconds(0)},
        {"oversize header", {"--fault", "oversize"}, device::Result::Timeout, milliseconds(1000)},
        {"missing trailer", {"--fault", "no-trailer"}, device::Result::Timeout, milliseconds(1000)},
        {"garbage before the reply", {"--fault", "garbage"}, device::Result::Invalid, milliseconds(0)},
        {"hang-up mid-reply: the lost link ends the wait",
         {"--fault", "hangup"},
         device::Result::Timeout,
         milliseconds(0)},
        {"delay within the time-out", {"--delay", "200"}, device::Result::Ok, milliseconds(200)},
        {"delay beyond the time-out", {"--delay", "1500"}, device::Result::Timeout, milliseconds(1000)},
        {"slow drip", {"--fault", "drip"}, device::Result::Ok, milliseconds(0)},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        SimProcess sim(c.args);
        ASSERT_TRUE(sim.ready());
        Rig rig(sim.link(), quick);
        std::uint32_t id = 12345;
        // Stopped is not among the expected results, so the starting value cannot match one by
        // accident.
        device::Result result = device::Result::Stopped;
        const auto elapsed = Timed([&] { result = rig.device.ReadId(id); });
        EXPECT_EQ(result, c.result);
        EXPECT_GE(elapsed, c.atLeast);
        // In every case that is not Ok, id must still hold 12345: a failed read leaves the
        // caller's variable untouched.
        EXPECT_EQ(id, c.result == device::Result::Ok ? 51000001u : 12345u);
    }
}

// Leftovers of an earlier exchange must not pass for the next reply.
TEST(DeviceE2E, StaleBytesAreDiscardedBeforeEachRequest) {
    SimProcess sim({"--fault", "stale"});
    ASSERT_TRUE(sim.ready());
    Rig rig(sim.link());
    std::string version;
    // A first exchange, then three ReadId calls in a row. Each call must return the right id even
    // though the simulator leaves extra bytes behind.
    ASSERT_EQ(rig.device.ReadVersion(version), device::Result::Ok);
    for (int i = 0; i < 3; ++i) {
        std::uint32_t id = 0;
        ASSERT_EQ(rig.device.ReadId(id), device::Result::Ok);
        EXPECT_EQ(id, 51000001u);
    }
}

// Two scenarios, each with its own simulator. With --drop-fragment 2, the fragment at offset 0 is
// answered and the one at 1024 times out. With --no-commit-ack, a commit after one 8-byte fragment
// times out.
TEST(DeviceE2E, FirmwareFaults) {
    const DeviceTimings quick{milliseconds(1000), milliseconds(1000), milliseconds(2000)};
    const std::uint8_t data[1024] = {};
    {
        SimProcess sim({"--drop-fragment", "2"});
        ASSERT_TRUE(sim.ready());
        Rig rig(sim.link(), quick);
        ASSERT_EQ(rig.device.BeginFirmwareUpdate(), device::Result::Ok);
        EXPECT_EQ(rig.device.SendFirmwareFragment(data, 0, 1024), device::Result::Ok);
        EXPECT_EQ(rig.device.SendFirmwareFragment(data, 1024, 1024), device::Result::Timeout);
    }
    {
        SimProcess sim({"--no-commit-ack"});
        ASSERT_TRUE(sim.ready());
        Rig rig(sim.link(), quick);
        ASSERT_EQ(rig.device.BeginFirmwareUpdate(), device::Result::Ok);
        std::vector<std::uint8_t> buffer(8, 0xFF);
        ASSERT_EQ(rig.device.SendFirmwareFragment(buffer.data(), 0, 8), device::Result::Ok);
        // The CRC of no bytes and a length of 0 are passed. Only the Timeout result is checked.
        EXPECT_EQ(rig.device.CommitFirmwareUpdate(m::ComputeImageCrc(nullptr, 0), 0), device::Result::Timeout);
    }
}

// A port that does not open fails without waiting for any reply: the clock
// the device waits by does not move.
TEST(DeviceE2E, MissingPortFailsAtOnce) {
    // The device waits by this clock. If Now() still equals a default TimePoint afterwards, no
    // wait ever ran on it.
    device::ManualClock clock;
    DeviceTimings timings;
    timings.clock = &clock;
    Rig rig("/dev/z51-no-such-port", timings);
    std::uint32_t id = 5;
    EXPECT_EQ(rig.device.ReadId(id), device::Result::PortClosed);
    EXPECT_EQ(clock.Now(), device::Clock::TimePoint{});
    EXPECT_EQ(id, 5u);
    // An empty port name gives PortClosed as well.
    Rig unnamed("");
    EXPECT_EQ(unnamed.device.ReadId(id), device::Result::PortClosed);
}

TEST(DeviceE2E, FindDeviceFindsAndRemembersTheSimulator) {
    SimProcess sim({"--id", "424242"});
    ASSERT_TRUE(sim.ready());
    Rig rig("/dev/z51-old-port");
    // The port that does not exist comes first in the list, so the search has to get past a
    // failing port to reach the simulator. The port that answers is saved in the store.
    ASSERT_TRUE(rig.device.FindDevice({"/dev/z51-no-such-port", sim.link()}));
    EXPECT_EQ(rig.store.Load(), sim.link());
    ASSERT_EQ(rig.reporter.shown.size(), 1u);
    // The reporter records a title and a text joined by '|'. No language was chosen, so the texts
    // are in Russian and name the port, type, version and the id given by --id.
    EXPECT_EQ(rig.reporter.shown[0],
              "Устройство найдено|Порт:\t" + sim.link() + "\nТип:\tORTEX Z51\nВерсия:\t000.008\nНомер:\t424242\n");

    Rig other("/dev/z51-old-port");
    // When no port answers, FindDevice returns false and shows a warning. Both the device's port
    // and the stored port keep the old name.
    EXPECT_FALSE(other.device.FindDevice({"/dev/z51-no-such-port"}));
    EXPECT_EQ(other.reporter.shown.back(), "Внимание|Устройство не найдено");
    EXPECT_EQ(other.device.PortName(), "/dev/z51-old-port");
    EXPECT_EQ(other.store.Load(), "/dev/z51-old-port");
}

// The settings written to the tracker survive a restart of the simulator.
TEST(DeviceE2E, StateFileKeepsTheSettingsAcrossRuns) {
    // The process id in the name keeps parallel test runs apart. The file is removed first, so a
    // leftover from an earlier run cannot supply settings.
    const auto state = std::filesystem::temp_directory_path() / ("z51-state-" + std::to_string(getpid()) + ".txt");
    std::filesystem::remove(state);
    const QStringList args{"--state", QString::fromStdString(state.string())};
    {
        SimProcess sim(args);
        ASSERT_TRUE(sim.ready());
        Rig rig(sim.link());
        // The first simulator is destroyed at the closing brace, so the second can only read back
        // what the state file kept.
        ASSERT_EQ(rig.device.WriteSettings("Event7=513\n"), device::Result::Ok);
    }
    SimProcess again(args);
    ASSERT_TRUE(again.ready());
    Rig rig(again.link());
    std::string text;
    ASSERT_EQ(rig.device.ReadSettings(text), device::Result::Ok);
    EXPECT_EQ(text, "Event7=513\n");
    std::filesystem::remove(state);
}

// At a paced line speed a reply cannot come sooner than its bytes can cross.
TEST(DeviceE2E, PacedLineTakesTheWireTime) {
    SimProcess sim({"--baud", "1200"});
    ASSERT_TRUE(sim.ready());
    Rig rig(sim.link());
    std::uint32_t id = 0;
    device::Result result = device::Result::Stopped;
    const auto elapsed = Timed([&] { result = rig.device.ReadId(id); });
    EXPECT_EQ(result, device::Result::Ok);
    // 8 request bytes and 12 reply bytes at 120 bytes per second.
    EXPECT_GE(elapsed, milliseconds(20 * 1000 / 120));
}

// Saves through one store and loads through a new one over the same file. A file that does not
// exist yet loads as an empty name.
TEST(PortStore, RemembersThePortInItsFile) {
    const auto file = std::filesystem::temp_directory_path() / ("z51-port-" + std::to_string(getpid()) + ".ini");
    std::filesystem::remove(file);
    {
        serial::SettingsPortStore store(file.string());
        EXPECT_EQ(store.Load(), "");
        store.Save("COM7");
    }
    serial::SettingsPortStore again(file.string());
    EXPECT_EQ(again.Load(), "COM7");
    std::filesystem::remove(file);
}

// While ours holds no port, the original program's remembered port is used;
// a port of ours wins, and saving never touches the original's place.
TEST(PortStore, FallsBackOnTheOriginalProgramsPort) {
    const auto base = std::filesystem::temp_directory_path() / ("z51-port-" + std::to_string(getpid()));
    const auto ours = base.string() + "-ours.ini";
    const auto original = base.string() + "-original.ini";
    std::filesystem::remove(ours);
    {
        // The QSettings object is scoped, so it writes the file when destroyed, before the store
        // reads it.
        QSettings legacy(QString::fromStdString(original), QSettings::IniFormat);
        legacy.setValue("Port", "COM3");
    }
    serial::SettingsPortStore store(ours, original);
    EXPECT_EQ(store.Load(), "COM3");
    store.Save("COM9");
    EXPECT_EQ(store.Load(), "COM9");
    // The second file still holds COM3 after Save.
    EXPECT_EQ(QSettings(QString::fromStdString(original), QSettings::IniFormat).value("Port").toString(), "COM3");
    std::filesystem::remove(ours);
    std::filesystem::remove(original);
}

// The first line becomes type, the second version, and the remainder rest. Lines that are missing
// leave their fields empty. Overlong fields are cut: 40 nines keep 15 and 60 r's keep 31, each
// followed by a terminator.
TEST(SplitVersionText, Fields) {
    Rig rig("");
    device::VersionRecord r;
    rig.device.SplitVersionText(r, "ORTEX Z51\n000.009\nrest of it");
    EXPECT_STREQ(r.type, "ORTEX Z51");
    EXPECT_STREQ(r.version, "000.009");
    EXPECT_STREQ(r.rest, "rest of it");
    rig.device.SplitVersionText(r, "only a type");
    EXPECT_STREQ(r.type, "only a type");
    EXPECT_STREQ(r.version, "");
    EXPECT_STREQ(r.rest, "");
    rig.device.SplitVersionText(r, "T\n" + std::string(40, '9') + "\n" + std::string(60, 'r'));
    EXPECT_EQ(std::string(r.version), std::string(15, '9'));  // cut to the field, still terminated
    EXPECT_EQ(std::string(r.rest), std::string(31, 'r'));
}

}  // namespace
}  // namespace z51::testing
