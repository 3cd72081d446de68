#include "device/IdentityMessages.h"
#include "device/ReplyReceiver.h"
#include "support/bytes.h"
#include "support/memory_streams.h"

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

using namespace std::chrono;
using device::ReplyReceiver;
namespace m = ortex::tlm::messages;

constexpr auto kTimeout = milliseconds(250);

struct Outcome {
    device::Result result;
    std::unique_ptr<m::Message> reply;
    milliseconds elapsed;  // on the driven clock
};

// Every wait goes by a clock the test drives: the stream's bytes arrive on
// it and the receiver's time-outs run out on it, in an instant of real time.
struct Driven {
    device::ManualClock clock;
    ScheduledInputStream in{clock};
};

Outcome Await(Driven& d, std::uint16_t expected, milliseconds timeout = kTimeout, device::LinePace pace = {}) {
    ReplyReceiver receiver(d.clock);
    Outcome o{};
    const auto start = d.clock.Now();
    o.result = receiver.AwaitReply(d.in, expected, timeout, o.reply, pace);
    o.elapsed = duration_cast<milliseconds>(d.clock.Now() - start);
    EXPECT_EQ(receiver.State(), 0);
    return o;
}

const auto kIdReply = Hex("0B 00 04 00 78 56 34 12 AA BB CC DD");

TEST(AwaitReply, CompleteFrameGivesTheMessage) {
    Driven d;
    d.in.Feed(kIdReply);
    const Outcome o = Await(d, m::MSG_TYPE_TRACKER_ID);
    ASSERT_EQ(o.result, device::Result::Ok);
    EXPECT_EQ(dynamic_cast<m::IdInfoMessage&>(*o.reply).GetId(), 0x12345678u);
    EXPECT_EQ(o.elapsed, milliseconds(0));
}

TEST(AwaitReply, FrameArrivingInPiecesIsAssembled) {
    Driven d;
    d.in.Feed(Hex("0B 00"), 0);
    d.in.Feed(Hex("04 00 78"), 20);
    d.in.Feed(Hex("56 34"), 40);
    d.in.Feed(Hex("12 00 00"), 60);
    d.in.Feed(Hex("00 00"), 80);
    const Outcome o = Await(d, m::MSG_TYPE_TRACKER_ID);
    ASSERT_EQ(o.result, device::Result::Ok);
    EXPECT_EQ(o.elapsed, milliseconds(80)) << "complete with its last piece";
    EXPECT_EQ(dynamic_cast<m::IdInfoMessage&>(*o.reply).GetId(), 0x12345678u);
}

// A reply that drips in one byte at a time must not lose bytes to reads
// that ask for more than has arrived.
TEST(AwaitReply, SlowDripStillArrivesWhole) {
    Driven d;
    for (std::size_t i = 0; i < kIdReply.size(); ++i) d.in.Feed({kIdReply[i]}, static_cast<int>(i) * 5);
    const Outcome o = Await(d, m::MSG_TYPE_TRACKER_ID);
    EXPECT_EQ(o.result, device::Result::Ok);
}

TEST(AwaitReply, FailuresGiveTheirResultCodes) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        device::Result result;
        bool waitsFullTimeout;
    };
    std::vector<std::uint8_t> oversized = Hex("C9 00 F9 1F");  // 8185 body bytes announced
    oversized.resize(4 + 8185 + 4, 'a');
    const Case cases[] = {
        {"silence", {}, device::Result::Timeout, true},
        {"missing trailer", Hex("0B 00 04 00 78 56 34 12"), device::Result::Timeout, true},
        {"half a header", Hex("0B 00"), device::Result::Timeout, true},
        {"header announcing 8185 bytes", oversized, device::Result::Timeout, true},
        {"reply of another type", Hex("96 00 02 00 00 00 00 00 00 00"), device::Result::Invalid, false},
        {"reply that does not decode", Hex("0B 00 05 00 01 02 03 04 05 00 00 00 00"), device::Result::Invalid, false},
        {"unknown type", Hex("15 00 00 00 00 00 00 00"), device::Result::Invalid, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Driven d;
        if (!c.bytes.empty()) d.in.Feed(c.bytes);
        const Outcome o = Await(d, m::MSG_TYPE_TRACKER_ID);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.reply, nullptr);
        if (c.waitsFullTimeout) {
            // The time-out, and the one millisecond the last wait rounds up.
            EXPECT_GE(o.elapsed, kTimeout);
            EXPECT_LE(o.elapsed, kTimeout + milliseconds(1));
            EXPECT_LT(d.in.waits, 10) << "waiting must block, not poll";
        } else {
            EXPECT_EQ(o.elapsed, milliseconds(0));
        }
    }
}

TEST(AwaitReply, LargestBodyIsAccepted) {
    std::vector<std::uint8_t> frame = Hex("C9 00 F8 1F");  // 8184 bytes
    frame.resize(4 + 8184, 'a');
    frame.back() = 0;
    frame.resize(frame.size() + 4, 0);
    Driven d;
    d.in.Feed(frame);
    const Outcome o = Await(d, m::MSG_TYPE_SETTINGS);
    ASSERT_EQ(o.result, device::Result::Ok);
    EXPECT_EQ(dynamic_cast<m::SettingsMessage&>(*o.reply).GetText().size(), 8183u);
}

}  // namespace
}  // namespace z51::testing

namespace z51::testing {
namespace {

// On a line of known speed: the wait starts once the request has crossed, a
// reply that keeps coming is not cut off at the time-out, and silence still
// ends the wait at the plain time-out.
TEST(AwaitReply, SlowLineAllowsForTheWire) {
    // 20 bytes a second: the 12-byte reply takes 600 ms on the wire.
    const device::LinePace slow{20, milliseconds(300)};
    struct Case {
        const char* what;
        std::vector<std::pair<std::vector<std::uint8_t>, int>> chunks;  // bytes, due after ms
        device::Result result;
        milliseconds ends;  // when the wait ends, on the driven clock
    };
    const Case cases[] = {
        {"reply after the request's wire time plus most of the time-out",
         {{kIdReply, 500}},
         device::Result::Ok,
         milliseconds(500)},
        {"bytes keep coming beyond the time-out",
         {{Hex("0B 00 04 00"), 400}, {Hex("78 56"), 600}, {Hex("34 12"), 750}, {Hex("AA BB CC DD"), 850}},
         device::Result::Ok,
         milliseconds(850)},
        // Silence: the time-out counts from when the request has crossed (300 + 250 ms).
        {"silence ends the wait at the time-out after the request crossed",
         {},
         device::Result::Timeout,
         milliseconds(550)},
        // A header at 400 ms, then silence: 250 ms after the last byte.
        {"a header, then silence: the time-out counts from the last byte",
         {{Hex("0B 00 04 00"), 400}},
         device::Result::Timeout,
         milliseconds(650)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Driven d;
        for (const auto& [bytes, at] : c.chunks) d.in.Feed(bytes, at);
        const Outcome o = Await(d, m::MSG_TYPE_TRACKER_ID, kTimeout, slow);
        EXPECT_EQ(o.result, c.result);
        // A time-out ends one millisecond late: the last wait rounds up.
        EXPECT_GE(o.elapsed, c.ends);
        EXPECT_LE(o.elapsed, c.ends + milliseconds(c.result == device::Result::Ok ? 0 : 1));
    }
}

// A stream that closes under the wait (the link went away) ends it at once.
TEST(AwaitReply, ClosedStreamEndsTheWait) {
    Driven d;
    d.in.Close();
    const Outcome o = Await(d, m::MSG_TYPE_TRACKER_ID, milliseconds(2000));
    EXPECT_EQ(o.result, device::Result::Timeout);
    EXPECT_EQ(o.elapsed, milliseconds(0));
}

}  // namespace
}  // namespace z51::testing
