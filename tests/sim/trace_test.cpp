// The traffic trace: every frame the device object sends and receives, as
// it crossed the line, and a line for each exchange that brought none;
// nothing at all while no sink is set.

#include "device/Trace.h"
#include "device/Z51Device.h"
#include "settings/temp_dir.h"
#include "support/bytes.h"
#include "support/simulated_link.h"

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

using device::TraceDirection;

// Keeps each trace event as one line in arrival order, port first, so a test can compare the whole
// traffic of one exchange with a list of strings; a frame's bytes go through ToHex, which gives
// upper-case pairs split by single spaces.
struct RecordingTrace final : device::TraceSink {
    void Frame(const std::string& port, TraceDirection direction, const std::vector<std::uint8_t>& frame) override {
        lines.push_back(port + (direction == TraceDirection::Sent ? " -> " : " <- ") + ToHex(frame));
    }
    void Note(const std::string& port, const std::string& text) override { lines.push_back(port + " -- " + text); }
    std::vector<std::string> lines;
};

// A one-second reply time-out on the driven clock.
device::DeviceTimings Timings(device::ManualClock& clock) {
    // The one-second reply wait is the 1000 ms that the expected notes quote, and the device
    // measures it on the manual clock instead of wall time.
    device::DeviceTimings timings;
    timings.reply = std::chrono::milliseconds(1000);
    timings.clock = &clock;
    return timings;
}

struct TraceRig {
    explicit TraceRig(sim::FaultPlan faults = {}) : tracker(model, faults, 0) {}
    // model is declared before tracker, so it already exists when tracker's constructor is given
    // it.
    sim::TrackerModel model{{}};
    sim::TrackerLine tracker;
    device::ManualClock clock;
    device::MemoryPortStore store{"sim"};
    // device is declared last, so tracker, clock and store are all built before its link and port
    // store are made from them.
    device::Z51_Device device{std::make_unique<SimulatedLink>(tracker, clock), &store, nullptr, Timings(clock)};
};

// Each case runs one ReadId on a fresh rig that has its own fault. The request always comes first.
// After it comes a frame, a note of silence, a note with the count of bytes that did arrive, or a
// frame followed by a note that it was not recognised.
TEST(Trace, FramesAndWhatCameInstead) {
    using Kind = sim::FaultPlan::Kind;
    struct Case {
        const char* what;
        sim::FaultPlan faults;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"an answer", {}, {"sim -> 0A 00 00 00 00 00 00 00", "sim <- 0B 00 04 00 C1 32 0A 03 00 00 00 00"}},
        {"silence", Fault(Kind::Silence), {"sim -> 0A 00 00 00 00 00 00 00", "sim -- нет ответа за 1000 мс"}},
        {"half a reply",
         Fault(Kind::NoTrailer),
         {"sim -> 0A 00 00 00 00 00 00 00", "sim -- нет ответа за 1000 мс (пришло байт: 8)"}},
        {"a reply of another type",
         Fault(Kind::WrongType),
         {"sim -> 0A 00 00 00 00 00 00 00", "sim <- 96 00 07 00 05 00 77 72 6F 6E 67 00 00 00 00",
          "sim -- ответ не распознан (не тот тип или повреждён)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TraceRig rig(c.faults);
        RecordingTrace trace;
        rig.device.SetTrace(&trace);
        std::uint32_t id = 0;
        // The result of ReadId is not checked here; only the trace it leaves matters.
        rig.device.ReadId(id);
        EXPECT_EQ(trace.lines, c.lines);
    }
}

// Three states in turn: no sink, a sink on a port that will not open, and the sink removed again.
// Only the middle one may leave a line.
TEST(Trace, OffUntilSetAndAPortThatDidNotOpen) {
    TraceRig rig;
    RecordingTrace trace;
    std::uint32_t id = 0;
    ASSERT_EQ(rig.device.ReadId(id), device::Result::Ok);
    rig.device.SetTrace(&trace);
    // With an empty port name the exchange fails as PortClosed before any frame is sent, so the
    // one line is a note.
    rig.device.SetPortName("");
    EXPECT_EQ(rig.device.ReadId(id), device::Result::PortClosed);
    ASSERT_EQ(trace.lines.size(), 1u) << "nothing before the sink was set";
    // rfind at position 0 checks for a prefix: the empty port name leaves the note separator at
    // the very start of the line.
    EXPECT_EQ(trace.lines[0].rfind(" -- Порт ", 0), 0u) << trace.lines[0];
    rig.device.SetTrace(nullptr);
    // The name is restored so this exchange succeeds and would trace frames if the sink were still
    // set; the size check below rules that out.
    rig.device.SetPortName("sim");
    EXPECT_EQ(rig.device.ReadId(id), device::Result::Ok);
    EXPECT_EQ(trace.lines.size(), 1u) << "nothing after it was taken away";
}

// The frame type is read little-endian from the first two bytes. For example, 0A 00 is a known
// type shown by its name, and FF 7F is unknown and shown as 0x7FFF. Each is followed by the byte
// count and the bytes.
TEST(Trace, LinesNameTheTimeThePortAndTheType) {
    const std::int64_t ms = 1765657200123;  // 2025-12-13 20:20:00.123 UTC
    EXPECT_EQ(
        device::TraceFrameLine(ms, "/dev/ttyACM0", TraceDirection::Sent, Hex("0A 00 00 00 00 00 00 00")),
        "2025-12-13 20:20:00.123Z  /dev/ttyACM0  -> MSG_TYPE_REQUEST_TRACKER_ID (8 байт): 0A 00 00 00 00 00 00 00");
    EXPECT_EQ(device::TraceFrameLine(ms, "COM5", TraceDirection::Received, Hex("FF 7F 00 00 00 00 00 00")),
              "2025-12-13 20:20:00.123Z  COM5  <- 0x7FFF (8 байт): FF 7F 00 00 00 00 00 00");
    EXPECT_EQ(device::TraceNoteLine(ms, "COM5", "нет ответа за 4000 мс"),
              "2025-12-13 20:20:00.123Z  COM5  -- нет ответа за 4000 мс");
}

TEST(Trace, FileThatCannotBeOpenedIsNamed) {
    TempDir dir;
    WriteBytes(dir / "a-file", "");
    device::FileTrace trace;
    // A plain file stands where the folder should be, so Open must fail and its error must name
    // the path it tried.
    const auto error = trace.Open(dir / "a-file" / "trace.txt");
    ASSERT_TRUE(error);
    EXPECT_NE(error->Message().find("trace.txt"), std::string::npos) << error->Message();

    device::FileTrace good;
    // A successful Open returns a value that tests false.
    ASSERT_FALSE(good.Open(dir / "trace.txt"));
    good.Note("sim", "первая");
    good.Note("sim", "вторая");
    // The file is read while the trace is still open, so each note must already be in it as its
    // own line.
    const std::string text = ReadBytes(dir / "trace.txt");
    EXPECT_NE(text.find("  sim  -- первая\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  sim  -- вторая\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace z51::testing
