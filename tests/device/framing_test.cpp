#include "device/MessageFactory.h"
#include "device/device_samples.h"
#include "support/bytes.h"
#include "support/memory_streams.h"

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

// Calls WriteTo until it reports the frame written; fails the test instead
// of hanging when it never does.
bool WriteAll(m::Message& message, MemoryOutputStream& out, int maxCalls = 100000) {
    for (int i = 0; i < maxCalls; ++i) {
        if (message.WriteTo(out)) return true;
    }
    return false;
}

std::vector<std::uint8_t> FrameWithTrailer(const m::Message& message) {
    return Concat(message.Serialize(), {0, 0, 0, 0});
}

TEST(Framing, SmallFrameGoesOutWholeWithItsTrailer) {
    MemoryOutputStream out;
    m::ReqIdInfoMessage request;
    ASSERT_TRUE(request.WriteTo(out));
    EXPECT_EQ(ToHex(out.bytes), "0A 00 00 00 00 00 00 00");
    EXPECT_EQ(out.steps, std::vector<int>{8});
}

TEST(Framing, WholeFrameWaitsForRoomAndWritesNothingMeanwhile) {
    MemoryOutputStream out(64, 0);  // never drains
    const std::vector<std::uint8_t> filler(60, 0xEE);
    out.Write(filler.data(), 60);
    m::IdSetMessage request(1);
    EXPECT_FALSE(request.WriteTo(out));
    EXPECT_FALSE(request.WriteTo(out));
    EXPECT_EQ(out.bytes.size(), 60u);
}

// A settings text of 200 characters: a header step, body steps of at most
// 64 bytes, and a trailer step.
TEST(Framing, SettingsTextGoesOutInWindowSizedSteps) {
    MemoryOutputStream out(64);
    m::SettingsMessage settings(std::string(200, 'x'));
    ASSERT_TRUE(WriteAll(settings, out));
    EXPECT_EQ(out.steps, (std::vector<int>{4, 64, 64, 64, 9, 4}));
    EXPECT_EQ(ToHex(out.bytes), ToHex(FrameWithTrailer(settings)));
}

// Every large message must come out byte for byte through the port's window
// and through a window of a single byte. The log records include one of 100
// bytes, which can never fit a 64-byte window in one step.
TEST(Framing, IncrementalWritersProduceTheWholeFrameThroughAnyWindow) {
    std::vector<std::unique_ptr<m::Message>> messages;
    messages.push_back(std::make_unique<m::SettingsMessage>(std::string(500, 's')));
    std::vector<std::uint8_t> fragment(1024);
    for (std::size_t i = 0; i < fragment.size(); ++i) fragment[i] = static_cast<std::uint8_t>(i * 7);
    messages.push_back(std::make_unique<m::FirmwareFragmentMessage>(4096u, fragment.data(), 1024));
    messages.push_back(SampleDiagnostic());
    auto log = std::make_unique<m::LogRecordsMessage>(4096);
    for (std::uint16_t length : {30, 100, 8, 59, 60}) {
        std::vector<std::uint8_t> record(length, 0x5A);
        record[0] = 0x8D;
        record[1] = 0;
        record[2] = static_cast<std::uint8_t>(length - 4);
        record[3] = 0;
        ASSERT_TRUE(log->AddRecord(length, record.data(), length));
    }
    messages.push_back(std::move(log));
    messages.push_back(SampleStateFull());  // a whole-frame message larger than the window

    for (int window : {64, 1, 7}) {
        for (auto& message : messages) {
            SCOPED_TRACE(m::MessageTypeName(message->GetType()) + " window " + std::to_string(window));
            MemoryOutputStream out(window);
            ASSERT_TRUE(WriteAll(*message, out));
            EXPECT_EQ(ToHex(out.bytes), ToHex(FrameWithTrailer(*message)));
            for (int step : out.steps) EXPECT_LE(step, window);
            // The writer is idle again: a second write sends the frame anew.
            MemoryOutputStream again(window);
            ASSERT_TRUE(WriteAll(*message, again));
            EXPECT_EQ(again.bytes, out.bytes);
        }
    }
}

TEST(Framing, LogRecordsGoRecordByRecord) {
    MemoryOutputStream out(64);
    auto log = SampleLogRecords();
    ASSERT_TRUE(WriteAll(*log, out));
    // Header with the record count, each record (index + frame), trailer.
    EXPECT_EQ(out.steps, (std::vector<int>{6, 4 + 10, 4 + 22, 4}));
}

}  // namespace
}  // namespace z51::testing
