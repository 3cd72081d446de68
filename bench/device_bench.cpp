// Decoding and dumping a full log-records reply, and the firmware checksum.

#include "device/ImageCrc.h"
#include "device/LogMessages.h"
#include "device/MessageDump.h"
#include "device/MessageFactory.h"
#include "device/StateMessages.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

namespace m = ortex::tlm::messages;

// A 4096-byte reply body filled with GPS, Z46 and event records, as the log
// page asks for them.
std::vector<std::uint8_t> LogReplyFrame() {
    // Records of the three kinds are added in turn until AddRecord refuses one, so the body is as
    // full as 4096 allows.
    m::LogRecordsMessage log(4096);
    for (std::uint32_t i = 0;; ++i) {
        std::vector<std::uint8_t> frame;
        if (i % 3 == 0) {
            m::CurrentGPSDataMessage::Fields g;
            // Times rise by one per record, and GPS positions shift by 1e-4 per record, so no two
            // GPS records are alike.
            g.observationTime = 1700000000 + static_cast<std::int32_t>(i);
            g.valid = true;
            g.lat = 55.75 + i * 1e-4;
            g.lon = 37.61 + i * 1e-4;
            g.speed = 40;
            frame = m::CurrentGPSDataMessage(g).Serialize();
        } else if (i % 3 == 1) {
            m::StateZ46FullInfoMessage::Fields f;
            f.observationTime = 1700000000 + static_cast<std::int32_t>(i);
            f.valid = true;
            f.lat = 55.75;
            f.lon = 37.61;
            frame = m::StateZ46FullInfoMessage(f).Serialize();
        } else {
            frame = m::EventMessage(1700000000 + static_cast<std::int32_t>(i), 512).Serialize();
        }
        // The loop has no other exit: it stops at the first record that no longer fits.
        if (!log.AddRecord(i, frame.data(), static_cast<std::uint16_t>(frame.size()))) break;
    }
    return log.Serialize();
}

void BM_DecodeLogReply(benchmark::State& state) {
    const auto frame = LogReplyFrame();
    for (auto _ : state) {
        auto reply =
            m::CreateMessage(static_cast<std::uint16_t>(frame[0] | frame[1] << 8), frame.data() + 4, frame.size() - 4);
        // A reference dynamic_cast throws std::bad_cast if the factory built some other message
        // type.
        auto& log = dynamic_cast<m::LogRecordsMessage&>(*reply);
        // DoNotOptimize keeps each decoded record, so the decoding is not optimised away.
        for (const m::LogRecord& r : log.Records()) benchmark::DoNotOptimize(m::DecodeLogRecord(r));
    }
    // Throughput is counted in bytes of the whole frame per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(BM_DecodeLogReply);

void BM_DumpLogReply(benchmark::State& state) {
    const auto frame = LogReplyFrame();
    // The reply is parsed once outside the loop, so only the dumping is timed.
    const auto reply =
        m::CreateMessage(static_cast<std::uint16_t>(frame[0] | frame[1] << 8), frame.data() + 4, frame.size() - 4);
    for (auto _ : state) benchmark::DoNotOptimize(m::DumpMessage(*reply));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(BM_DumpLogReply);

void BM_ImageCrc(benchmark::State& state) {
    std::vector<std::uint8_t> image(131084);
    // The pattern is i*31+7 cut to one byte, e.g. i=9 gives 286, stored as 30: fixed, but not
    // constant.
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 31 + 7);
    for (auto _ : state) benchmark::DoNotOptimize(m::ComputeImageCrc(image.data(), image.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_ImageCrc);

}  // namespace
