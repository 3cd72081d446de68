/*
 * Unit tests for the tracker message layer: each message type is built and serialized to exact
 * wire bytes, and raw bodies are fed to CreateMessage to check which decode and which are refused.
 * A frame is a little-endian 16-bit type word, a 16-bit body length and the body, so FromFrame and
 * the round-trip test decode a serialized frame by splitting off those four bytes. Further tests
 * cover decoded field values, the alarm bit, password and log-record limits, type names, the image
 * CRC and the little-endian ByteBuffer.
 */
#include "device/ImageCrc.h"
#include "device/MessageFactory.h"
#include "device/device_samples.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace z51::testing {
namespace {

using m::CreateMessage;

// Rebuilds the type word from the first two bytes and hands CreateMessage only the body, so the
// length field at bytes 2-3 is never consulted here; a frame shorter than four bytes is not
// guarded against.
std::unique_ptr<m::Message> FromFrame(const std::vector<std::uint8_t>& frame) {
    // Low byte first: "0D 80" gives 0x800D, type 13 with the top bit set.
    const auto word = static_cast<std::uint16_t>(frame[0] | frame[1] << 8);
    return CreateMessage(word, frame.data() + 4, frame.size() - 4);
}

// Exact bytes on the wire: catches wrong field order, width or byte order.
TEST(Messages, SerializeGivesTheExactFrame) {
    // `what` labels the failure through SCOPED_TRACE; `frame` is the expected serialization as
    // spaced hex, compared as text against ToHex.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<m::Message>()> make;
        const char* frame;
    };
    const Case cases[] = {
        {"id request", [] { return std::make_unique<m::ReqIdInfoMessage>(); }, "0A 00 00 00"},
        {"set id with alarm",
         [] {
             // With the alarm flag on, the type word becomes 0x800D, shown on the wire as "0D 80".
             auto msg = std::make_unique<m::IdSetMessage>(1u);
             msg->SetAlarm(true);
             return msg;
         },
         "0D 80 04 00 01 00 00 00"},
        {"id", [] { return std::make_unique<m::IdInfoMessage>(305419896u); }, "0B 00 04 00 78 56 34 12"},
        {"fragment",
         [] {
             const std::uint8_t data[] = {1, 2, 3};
             // Encoded as offset 2048 = 0x800 ("00 08 00 00"), a 16-bit count 3 and the data,
             // giving a 9-byte body.
             return std::make_unique<m::FirmwareFragmentMessage>(2048u, data, 3);
         },
         "C2 00 09 00 00 08 00 00 03 00 01 02 03"},
        {"commit",
         [] {
             auto c = std::make_unique<m::CommitFirmwareUpdateMessage>();
             c->SetLength(4);
             // Written low byte first, so 0x01020304 appears as "04 03 02 01" after the 4-byte
             // length.
             c->SetCrc(0x01020304);
             return c;
         },
         "C0 00 08 00 04 00 00 00 04 03 02 01"},
        {"calibration 12.5 V and 4.5 V", [] { return std::make_unique<m::StartCalibrationMessage>(12500, 4500); },
         "16 00 04 00 D4 30 94 11"},
        {"settings TrackMode=3", [] { return std::make_unique<m::SettingsMessage>("TrackMode=3\n"); },
         "C9 00 0D 00 54 72 61 63 6B 4D 6F 64 65 3D 33 0A 00"},
        {"empty settings", [] { return std::make_unique<m::SettingsMessage>(""); }, "C9 00 01 00 00"},
        {"text", [] { return std::make_unique<m::TextMessage>("ab"); }, "96 00 04 00 02 00 61 62"},
        {"log request", [] { return std::make_unique<m::ReqLogRecordsMessage>(0u, 1000); },
         "82 00 06 00 00 00 00 00 E8 03"},
        {"event", [] { return std::make_unique<m::EventMessage>(1, 512); }, "8D 00 06 00 01 00 00 00 00 02"},
        {"gps",
         [] {
             // The expected body is time, lat, lon (4 bytes each), then speed, heading and
             // altitude in 2 bytes each, 18 = 0x12 in all; speed 12.5 becomes 1250 = 0x04E2,
             // heading 90.25 becomes 9025 = 0x2341, and altitude -1.5 becomes -150 = 0xFF6A.
             m::CurrentGPSDataMessage::Fields g;
             g.observationTime = 1;
             g.valid = true;
             g.lat = 90;
             g.lon = 0;
             g.speed = 12.5f;
             g.heading = 90.25f;
             g.altitude = -1.5f;
             return std::make_unique<m::CurrentGPSDataMessage>(g);
         },
         "65 00 12 00 01 00 00 00 FF FF FF 3F 00 00 00 00 E2 04 41 23 6A FF"},
        {"gps without fix",
         [] {
             // valid stays false, and the expected frame carries FF FF where the speed goes even
             // though speed is 50, with every other field zero.
             m::CurrentGPSDataMessage::Fields g;
             g.speed = 50;
             return std::make_unique<m::CurrentGPSDataMessage>(g);
         },
         "65 00 12 00 00 00 00 00 00 00 00 00 00 00 00 00 FF FF 00 00 00 00"},
        {"full state with bits 31 and 8",
         [] {
             m::StateFullInfoMessage::Fields f;
             // These two bits make the Mask 0x80000100 ("00 01 00 80"), so the body is the 21
             // fixed bytes, the mask, one byte of signal quality and AIN[0] as "33 22".
             f.Mask = m::StateFullInfoMessage::kGsmSignalQualityBit | m::StateFullInfoMessage::AinBit(0);
             f.gsmSignalQuality = 0x11;
             f.AIN[0] = 0x2233;
             return std::make_unique<m::StateFullInfoMessage>(f);
         },
         "60 00 1C 00 00 00 00 00 00 00 00 00 00 00 00 00 FF 00 00 00 00 00 00 00 00 00 01 00 80 11 33 22"},
        {"full state without mask", [] { return std::make_unique<m::StateFullInfoMessage>(0u); },
         "60 00 15 00 00 00 00 00 00 00 00 00 00 00 00 00 FF 00 00 00 00 00 00 00 00"},
    };
    // Each case checks both the bytes and GetFrameSize, which must equal the hex byte count so a
    // size computed apart from Serialize cannot drift.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto msg = c.make();
        EXPECT_EQ(ToHex(msg->Serialize()), c.frame);
        EXPECT_EQ(msg->GetFrameSize(), Hex(c.frame).size());
    }
}

// Decoders must refuse bodies that break their size rules, and read only
// inside the body whatever the length fields claim.
TEST(Messages, CreateMessageAcceptsOrRefusesBodies) {
    struct Case {
        const char* what;
        std::uint16_t word;
        std::vector<std::uint8_t> body;
        bool decodes;
    };
    // The first two bytes announce a password of 33, which stays inside the 35-byte body; the
    // refusal comes from the 32-character limit, not from running past the end.
    std::vector<std::uint8_t> password35(35, 'a');
    password35[0] = 33;
    password35[1] = 0;
    std::vector<std::uint8_t> sensors22 = Hex("00 00 00 00 00 00 00 00 00 00 05 00 01 00 02 00 00 00 00 00 00 00");
    const Case cases[] = {
        {"id of 4 bytes", 11, Hex("01 00 00 00"), true},
        {"id of 5 bytes", 11, Hex("01 00 00 00 00"), false},
        {"id of 3 bytes", 11, Hex("01 00 00"), false},
        {"unknown code 21", 21, {}, false},
        {"unknown code 0x7FFF", 0x7FFF, {}, false},
        {"version request ignores a body", 14, std::vector<std::uint8_t>(10, 0xAA), true},
        {"text of length 0 in 2 bytes", 150, Hex("00 00"), true},
        {"text of length 0 in 3 bytes", 150, Hex("00 00 00"), false},
        {"text longer than its body", 150, Hex("05 00 61"), false},
        {"text of 1 byte", 150, Hex("00"), false},
        {"password announcing 33", 31, password35, false},
        {"password of 2", 31, Hex("02 00 61 62"), true},
        {"fragment of 10 announcing 5", 194, Hex("00 00 00 00 05 00 01 02 03 04"), false},
        {"fragment of 5 bytes", 194, Hex("00 00 00 00 00"), false},
        {"fragment of 0 data bytes", 194, Hex("00 00 00 00 00 00"), true},
        {"diagnostic of 431", 115, std::vector<std::uint8_t>(431, 0), false},
        {"diagnostic of 432", 115, std::vector<std::uint8_t>(432, 0), true},
        {"full state of 21", 96, std::vector<std::uint8_t>(21, 0), true},
        {"full state of 20", 96, std::vector<std::uint8_t>(20, 0), false},
        {"full state mask asks for more than there is", 96,
         Concat(std::vector<std::uint8_t>(21, 0), Hex("00 00 00 40 01 02")), false},
        {"sensors with masks 5/0 in 20 bytes", 111, std::vector<std::uint8_t>(sensors22.begin(), sensors22.end() - 2),
         true},
        {"sensors with masks 5/0 said to be 22", 111, sensors22, false},
        {"sensors mask beyond the body", 111, Hex("00 00 00 00 00 00 00 00 00 00 FF FF"), false},
        {"Z46 of 55", 92, std::vector<std::uint8_t>(55, 0), false},
        {"Z42 of 20", 112, std::vector<std::uint8_t>(20, 0), false},
        {"Z42 of 25 (size not compared)", 112, std::vector<std::uint8_t>(25, 0), true},
        {"Z42_4 of 21", 113, std::vector<std::uint8_t>(21, 0), false},
        {"log records: record runs past the body", 131, Hex("01 00 05 00 00 00 8D 00 06 00 01 02"), false},
        {"log records: count larger than the records", 131, Hex("02 00 05 00 00 00 0F 00 00 00"), false},
        {"log records: none", 131, Hex("00 00"), true},
        {"log records: 1 byte", 131, Hex("00"), false},
        {"extended id with lengths past the end", 12, Hex("01 00 00 00 FF 00 41"), false},
        {"extended id of three empty texts", 12, Hex("01 00 00 00 00 00 00 00 00 00"), true},
        {"settings without a zero byte", 201, Hex("41 3D 31"), true},
        {"event of 6", 141, Hex("00 00 00 00 00 02"), true},
        {"event of 7", 141, Hex("00 00 00 00 00 02 00"), false},
        {"commit of 7", 192, std::vector<std::uint8_t>(7, 0), false},
        {"mode of 2", 170, Hex("01 00"), true},
        {"gprs command of 3", 180, Hex("01 00 00"), false},
        {"last index of 4", 121, Hex("01 00 00 00"), true},
        {"log request of 5", 130, Hex("00 00 00 00 00"), false},
        {"sensors request of 6", 110, Hex("00 00 00 00 00 00"), true},
        {"calibration of 4", 22, Hex("D4 30 94 11"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy of exactly the body's size, so reading past it is caught.
        const std::vector<std::uint8_t> body(c.body);
        // An empty body is passed as nullptr with size 0, so a decoder that dereferences the
        // pointer for an empty body fails here.
        const auto msg = CreateMessage(c.word, body.empty() ? nullptr : body.data(), body.size());
        EXPECT_EQ(msg != nullptr, c.decodes);
    }
}

TEST(Messages, DecodedFieldsAndAlarmFlag) {
    // 0x800B is type 11 with the alarm bit; the id bytes decode low byte first to 0x12345678 =
    // 305419896.
    auto id = CreateMessage(0x800B, Hex("78 56 34 12").data(), 4);
    ASSERT_TRUE(id);
    EXPECT_TRUE(id->IsAlarm());
    EXPECT_EQ(id->GetType(), 11);
    EXPECT_EQ(dynamic_cast<m::IdInfoMessage&>(*id).GetId(), 305419896u);

    const auto noZero = Hex("41 3D 31");
    // This body has no terminating zero, yet the decoded text is the three characters as given.
    auto settings = CreateMessage(201, noZero.data(), noZero.size());
    EXPECT_EQ(dynamic_cast<m::SettingsMessage&>(*settings).GetText(), "A=1");

    auto version = CreateMessage(14, Hex("01 02 03 04 05 06 07 08 09 0A").data(), 10);
    EXPECT_NE(dynamic_cast<m::ReqVersionMessage*>(version.get()), nullptr);
    // The ten extra bytes are dropped: the decoded message reports an empty body.
    EXPECT_EQ(version->GetBodySize(), 0);

    // Latitude raw 1073741824 is a hair above 90 degrees; 0 is 0.
    const auto gps = Hex("00 00 00 00 00 00 00 40 00 00 00 00 FF FF 00 00 00 00");
    auto decoded = CreateMessage(101, gps.data(), gps.size());
    const auto& g = dynamic_cast<m::CurrentGPSDataMessage&>(*decoded).Get();
    EXPECT_NEAR(g.lat, 90.00000004, 1e-8);
    EXPECT_EQ(g.lon, 0.0);
    // The speed bytes are FF FF, and the decoded speed is 0 with valid false, the reverse of the
    // "gps without fix" case above.
    EXPECT_FALSE(g.valid);
    EXPECT_EQ(g.speed, 0.0f);

    // The full state: 23 bytes leave too little for a Mask; a parameter
    // list ends at the first parameter that does not decode.
    auto short96 = CreateMessage(96, std::vector<std::uint8_t>(23, 0).data(), 23);
    // 23 bytes are the 21 fixed bytes plus 2, fewer than the 4 a Mask needs, so the message still
    // decodes with Mask 0.
    EXPECT_EQ(dynamic_cast<m::StateFullInfoMessage&>(*short96).Get().Mask, 0u);
    auto body96 = Concat(std::vector<std::uint8_t>(21, 0), Hex("00 00 00 00 01 02 07 00 00 00 02 06 61 62"));
    auto params96 = CreateMessage(96, body96.data(), body96.size());
    const auto& params = dynamic_cast<m::StateFullInfoMessage&>(*params96).Get().params;
    // Only the parameter with tag 1 survives; the bytes after it do not form a parameter that
    // decodes, and the list stops there.
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].Tag(), 1);
}

TEST(Messages, PasswordLongerThan32IsIgnored) {
    m::PasswordMessage p;
    p.SetPassword("short");
    // 33 characters are over the limit, so the call leaves "short" in place instead of storing or
    // cutting the new value.
    p.SetPassword(std::string(33, 'x'));
    EXPECT_EQ(p.GetPassword(), "short");
    p.SetPassword(std::string(32, 'y'));
    // 32 characters are accepted: the body is a 2-byte length plus 32 bytes.
    EXPECT_EQ(p.GetBodySize(), 34);
}

TEST(Messages, LogRecordsRefuseRecordsBeyondTheirMaximum) {
    // The maximum body is 16: a 2-byte count, a 4-byte index and the 10 record bytes, so exactly
    // one record fits.
    m::LogRecordsMessage log(2 + 10 + 4);
    const std::uint8_t record[10] = {0x8D, 0, 6, 0};
    EXPECT_TRUE(log.AddRecord(1, record, 10));
    // A second record would need 14 more bytes, past the maximum, so it is refused and the body
    // and count stay unchanged.
    EXPECT_FALSE(log.AddRecord(2, record, 10));
    EXPECT_EQ(log.GetBodySize(), 16);
    EXPECT_EQ(log.RecordCount(), 1u);
}

// Encode, decode and encode again must give the same frame for every type
// with a body (alarm flag included).
TEST(Messages, EveryTypeWithABodySurvivesARoundTrip) {
    for (const auto& make : SamplesWithBody()) {
        auto original = make();
        // Even types are sent with the alarm bit and odd ones without, so both states of the flag
        // pass through every decoder.
        original->SetAlarm(original->GetType() % 2 == 0);
        SCOPED_TRACE(m::MessageTypeName(original->GetType()));
        const auto frame = original->Serialize();
        const auto decoded = FromFrame(frame);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->GetType(), original->GetType());
        EXPECT_EQ(decoded->IsAlarm(), original->IsAlarm());
        // Comparing the re-encoded frame with the first checks every field, including ones the
        // message exposes no getter for.
        EXPECT_EQ(ToHex(decoded->Serialize()), ToHex(frame));
    }
}

TEST(Messages, TypeNames) {
    EXPECT_EQ(m::MessageTypeName(0), "MSG_TYPE_NULL");
    EXPECT_EQ(m::MessageTypeName(115), "MSG_TYPE_DIAGNOSTIC_STATE_Z51");
    EXPECT_EQ(m::MessageTypeName(194), "MSG_TYPE_FIRMWARE_FRAGMENT");
    EXPECT_EQ(m::MessageTypeName(195), "MSG_TYPE_FIRMWARE_FRAGMENT_ACK");
    EXPECT_EQ(m::MessageTypeName(201), "MSG_TYPE_SETTINGS");
    // A code with no known type gives an empty name instead of a placeholder.
    EXPECT_EQ(m::MessageTypeName(21), "");
}

TEST(ImageCrc, KnownValues) {
    const std::string abc = "abc", digits = "123456789";
    EXPECT_EQ(m::ComputeImageCrc(reinterpret_cast<const std::uint8_t*>(abc.data()), abc.size()), 0xCA6598D0u);
    EXPECT_EQ(m::ComputeImageCrc(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size()), 0x2DFD2D88u);
    // A null pointer with length 0 is accepted and gives 0.
    EXPECT_EQ(m::ComputeImageCrc(nullptr, 0), 0u);
}

TEST(ByteBuffer, LittleEndian) {
    std::uint8_t bytes[6] = {};
    ortex::util::ByteBuffer out(bytes, sizeof bytes);
    // 258 = 0x0102 is written low byte first as "02 01", and the 32-bit 1 as "01 00 00 00".
    out.PutU16(258);
    out.PutU32(1);
    EXPECT_EQ(ToHex({bytes, bytes + 6}), "02 01 01 00 00 00");
    // Reading starts at byte 2 and covers only the four bytes of the 32-bit value, so nothing is
    // left once it is read.
    ortex::util::ByteBuffer in(static_cast<const std::uint8_t*>(bytes + 2), 4);
    EXPECT_EQ(in.GetU32(), 1u);
    EXPECT_EQ(in.Remaining(), 0u);
}

}  // namespace
}  // namespace z51::testing
