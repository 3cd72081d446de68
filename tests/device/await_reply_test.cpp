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
    int result;
    std::unique_ptr<m::Message> reply;
    milliseconds elapsed;
};

Outcome Await(ScheduledInputStream& in, std::uint16_t expected, milliseconds timeout = kTimeout) {
    ReplyReceiver receiver;
    Outcome o{};
    const auto start = steady_clock::now();
    o.result = receiver.AwaitReply(in, expected, timeout, o.reply);
    o.elapsed = duration_cast<milliseconds>(steady_clock::now() - start);
    EXPECT_EQ(receiver.State(), 0);
    return o;
}

const auto kIdReply = Hex("0B 00 04 00 78 56 34 12 AA BB CC DD");

TEST(AwaitReply, CompleteFrameGivesTheMessage) {
    ScheduledInputStream in;
    in.Feed(kIdReply);
    const Outcome o = Await(in, m::MSG_TYPE_TRACKER_ID);
    ASSERT_EQ(o.result, 1);
    EXPECT_EQ(dynamic_cast<m::IdInfoMessage&>(*o.reply).GetId(), 0x12345678u);
    EXPECT_LT(o.elapsed, milliseconds(100));
}

TEST(AwaitReply, FrameArrivingInPiecesIsAssembled) {
    ScheduledInputStream in;
    in.Feed(Hex("0B 00"), 0);
    in.Feed(Hex("04 00 78"), 20);
    in.Feed(Hex("56 34"), 40);
    in.Feed(Hex("12 00 00"), 60);
    in.Feed(Hex("00 00"), 80);
    const Outcome o = Await(in, m::MSG_TYPE_TRACKER_ID);
    ASSERT_EQ(o.result, 1);
    EXPECT_EQ(dynamic_cast<m::IdInfoMessage&>(*o.reply).GetId(), 0x12345678u);
}

// A reply that drips in one byte at a time must not lose bytes to reads
// that ask for more than has arrived.
TEST(AwaitReply, SlowDripStillArrivesWhole) {
    ScheduledInputStream in;
    for (std::size_t i = 0; i < kIdReply.size(); ++i) in.Feed({kIdReply[i]}, static_cast<int>(i) * 5);
    const Outcome o = Await(in, m::MSG_TYPE_TRACKER_ID);
    EXPECT_EQ(o.result, 1);
}

TEST(AwaitReply, FailuresGiveTheirResultCodes) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int result;
        bool waitsFullTimeout;
    };
    std::vector<std::uint8_t> oversized = Hex("C9 00 F9 1F");  // 8185 body bytes announced
    oversized.resize(4 + 8185 + 4, 'a');
    const Case cases[] = {
        {"silence", {}, -2, true},
        {"missing trailer", Hex("0B 00 04 00 78 56 34 12"), -2, true},
        {"half a header", Hex("0B 00"), -2, true},
        {"header announcing 8185 bytes", oversized, -2, true},
        {"reply of another type", Hex("96 00 02 00 00 00 00 00 00 00"), -3, false},
        {"reply that does not decode", Hex("0B 00 05 00 01 02 03 04 05 00 00 00 00"), -3, false},
        {"unknown type", Hex("15 00 00 00 00 00 00 00"), -3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScheduledInputStream in;
        if (!c.bytes.empty()) in.Feed(c.bytes);
        const Outcome o = Await(in, m::MSG_TYPE_TRACKER_ID);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.reply, nullptr);
        if (c.waitsFullTimeout) {
            EXPECT_GE(o.elapsed, kTimeout);
            EXPECT_LT(o.elapsed, kTimeout + milliseconds(200));
            EXPECT_LT(in.waits, 10) << "waiting must block, not poll";
        } else {
            EXPECT_LT(o.elapsed, kTimeout);
        }
    }
}

TEST(AwaitReply, LargestBodyIsAccepted) {
    std::vector<std::uint8_t> frame = Hex("C9 00 F8 1F");  // 8184 bytes
    frame.resize(4 + 8184, 'a');
    frame.back() = 0;
    frame.resize(frame.size() + 4, 0);
    ScheduledInputStream in;
    in.Feed(frame);
    const Outcome o = Await(in, m::MSG_TYPE_SETTINGS);
    ASSERT_EQ(o.result, 1);
    EXPECT_EQ(dynamic_cast<m::SettingsMessage&>(*o.reply).GetText().size(), 8183u);
}

}  // namespace
}  // namespace z51::testing
