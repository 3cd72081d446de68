/*
 * Decodes frames and names message types using one fixed table that pairs each type code with its
 * name and its decoder. CreateMessage masks the raw type word down to the code, finds the entry,
 * runs its decoder and then copies the alarm bit onto the result. DecodeLogRecord reads a
 * four-byte header from a stored record and passes the body on to CreateMessage. MessageTypeName
 * uses the same lookup but does not mask the code.
 */
#include "device/MessageFactory.h"

#include "device/FirmwareMessages.h"
#include "device/IdentityMessages.h"
#include "device/SensorMessages.h"
#include "device/SimpleMessage.h"
#include "device/StateMessages.h"

namespace ortex::tlm::messages {
namespace {

using Decoder = std::unique_ptr<Message> (*)(const std::uint8_t* body, std::size_t size);

// Decoder for body-less types: the body pointer and size are ignored and a default object is
// built.
template <typename Simple>
std::unique_ptr<Message> MakeSimple(const std::uint8_t*, std::size_t) {
    return std::make_unique<Simple>();
}

struct TypeEntry {
    std::uint16_t code;
    const char* name;
    Decoder decode;
};

// One table for both directions: code to name, and code to decoder.
const TypeEntry kTypes[] = {
    {MSG_TYPE_NULL, "MSG_TYPE_NULL", MakeSimple<NullMessage>},
    {MSG_TYPE_REQUEST_TRACKER_ID, "MSG_TYPE_REQUEST_TRACKER_ID", MakeSimple<ReqIdInfoMessage>},
    {MSG_TYPE_TRACKER_ID, "MSG_TYPE_TRACKER_ID", IdInfoMessage::Decode},
    {MSG_TYPE_TRACKER_ID_EXT, "MSG_TYPE_TRACKER_ID_EXT", ExtendedIdInfoMessage::Decode},
    {MSG_TYPE_SET_TRACKER_ID, "MSG_TYPE_SET_TRACKER_ID", IdSetMessage::Decode},
    {MSG_TYPE_REQUEST_VERSION, "MSG_TYPE_REQUEST_VERSION", MakeSimple<ReqVersionMessage>},
    {MSG_TYPE_RESTART, "MSG_TYPE_RESTART", MakeSimple<RestartMessage>},
    {MSG_TYPE_DISCONNECT, "MSG_TYPE_DISCONNECT", MakeSimple<DisconnectMessage>},
    {MSG_TYPE_START_CALIBRATION, "MSG_TYPE_START_CALIBRATION", StartCalibrationMessage::Decode},
    {MSG_TYPE_REQUEST_PASSWORD, "MSG_TYPE_REQUEST_PASSWORD", MakeSimple<ReqPasswordMessage>},
    {MSG_TYPE_PASSWORD, "MSG_TYPE_PASSWORD", PasswordMessage::Decode},
    {MSG_TYPE_REQUEST_STATE_FULL_INFO, "MSG_TYPE_REQUEST_STATE_FULL_INFO", MakeSimple<ReqStateFullInfoDataMessage>},
    {MSG_TYPE_STATE_FULL_INFO_Z46, "MSG_TYPE_STATE_FULL_INFO_Z46", StateZ46FullInfoMessage::Decode},
    {MSG_TYPE_STATE_FULL_INFO, "MSG_TYPE_STATE_FULL_INFO", StateFullInfoMessage::Decode},
    {MSG_TYPE_REQUEST_CURRENT_GPS_DATA, "MSG_TYPE_REQUEST_CURRENT_GPS_DATA", MakeSimple<ReqCurrentGPSDataMessage>},
    {MSG_TYPE_CURRENT_GPS_DATA, "MSG_TYPE_CURRENT_GPS_DATA", CurrentGPSDataMessage::Decode},
    {MSG_TYPE_REQUEST_SENSORS_STATE, "MSG_TYPE_REQUEST_SENSORS_STATE", ReqSensorsStateMessage::Decode},
    {MSG_TYPE_SENSORS_STATE, "MSG_TYPE_SENSORS_STATE", SensorsStateMessage::Decode},
    {MSG_TYPE_SENSORS_STATE_Z42, "MSG_TYPE_SENSORS_STATE_Z42", SensorsStateMessageZ42::Decode},
    {MSG_TYPE_SENSORS_STATE_Z42_4, "MSG_TYPE_SENSORS_STATE_Z42_4", SensorsStateMessageZ42_4::Decode},
    {MSG_TYPE_REQUEST_DIAGNOSTIC_STATE_Z51, "MSG_TYPE_REQUEST_DIAGNOSTIC_STATE_Z51", MakeSimple<ReqDiagnosticMessage>},
    {MSG_TYPE_DIAGNOSTIC_STATE_Z51, "MSG_TYPE_DIAGNOSTIC_STATE_Z51", DiagnosticMessage::Decode},
    {MSG_TYPE_REQUEST_LAST_LOG_INDEX, "MSG_TYPE_REQUEST_LAST_LOG_INDEX", MakeSimple<ReqLastLogIndexMessage>},
    {MSG_TYPE_LAST_LOG_INDEX, "MSG_TYPE_LAST_LOG_INDEX", LastLogIndexMessage::Decode},
    {MSG_TYPE_REQUEST_LOG_RECORDS, "MSG_TYPE_REQUEST_LOG_RECORDS", ReqLogRecordsMessage::Decode},
    {MSG_TYPE_LOG_RECORDS, "MSG_TYPE_LOG_RECORDS", LogRecordsMessage::Decode},
    {MSG_TYPE_CLEAR_LOG, "MSG_TYPE_CLEAR_LOG", MakeSimple<ClearLogMessage>},
    {MSG_TYPE_EVENT, "MSG_TYPE_EVENT", EventMessage::Decode},
    {MSG_TYPE_TEXT, "MSG_TYPE_TEXT", TextMessage::Decode},
    {MSG_TYPE_ACK_ALARM, "MSG_TYPE_ACK_ALARM", MakeSimple<AckAlarmMessage>},
    {MSG_TYPE_SET_TRACKER_MODE, "MSG_TYPE_SET_TRACKER_MODE", SetTrackerModeMessage::Decode},
    {MSG_TYPE_GPRS_COMMAND, "MSG_TYPE_GPRS_COMMAND", GPRSCommandMessage::Decode},
    {MSG_TYPE_BEGIN_FIRMWARE_UPDATE, "MSG_TYPE_BEGIN_FIRMWARE_UPDATE", MakeSimple<BeginFirmwareUpdateMessage>},
    {MSG_TYPE_BEGIN_FIRMWARE_UPDATE_ACK, "MSG_TYPE_BEGIN_FIRMWARE_UPDATE_ACK",
     MakeSimple<BeginFirmwareUpdateAckMessage>},
    {MSG_TYPE_COMMIT_FIRMWARE_UPDATE, "MSG_TYPE_COMMIT_FIRMWARE_UPDATE", CommitFirmwareUpdateMessage::Decode},
    {MSG_TYPE_COMMIT_FIRMWARE_UPDATE_ACK, "MSG_TYPE_COMMIT_FIRMWARE_UPDATE_ACK",
     MakeSimple<CommitFirmwareUpdateAckMessage>},
    {MSG_TYPE_FIRMWARE_FRAGMENT, "MSG_TYPE_FIRMWARE_FRAGMENT", FirmwareFragmentMessage::Decode},
    {MSG_TYPE_FIRMWARE_FRAGMENT_ACK, "MSG_TYPE_FIRMWARE_FRAGMENT_ACK", MakeSimple<FirmwareFragmentAckMessage>},
    {MSG_TYPE_REQUEST_SETTINGS, "MSG_TYPE_REQUEST_SETTINGS", MakeSimple<ReqSettingsMessage>},
    {MSG_TYPE_SETTINGS, "MSG_TYPE_SETTINGS", SettingsMessage::Decode},
};
// The count must change together with the table, so adding or removing an entry without updating
// it fails to compile.
static_assert(std::size(kTypes) == 40);

// A linear scan that returns the first match, so a duplicated code would hide every later entry
// with that code.
const TypeEntry* Find(std::uint16_t code) {
    for (const TypeEntry& entry : kTypes) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Message> CreateMessage(std::uint16_t rawTypeWord, const std::uint8_t* body, std::size_t size) {
    // Masking strips the flag bits from the word, so an alarm frame finds the same entry as a
    // normal one.
    const TypeEntry* entry = Find(static_cast<std::uint16_t>(rawTypeWord & kTypeCodeMask));
    if (!entry) return nullptr;
    static const std::uint8_t kEmpty = 0;
    // Decoders never receive a null pointer: a missing body becomes a pointer to kEmpty with size
    // 0.
    std::unique_ptr<Message> message = entry->decode(body ? body : &kEmpty, body ? size : 0);
    // The alarm flag is set only on a decoded message. Unknown or refused frames stay null.
    if (message) message->SetAlarm((rawTypeWord & kAlarmBit) != 0);
    return message;
}

std::unique_ptr<Message> DecodeLogRecord(const LogRecord& record) {
    const auto& b = record.bytes;
    if (b.size() < kFrameHeaderSize) return nullptr;
    // Little-endian words: bytes 0x0C 0x00 read as 12.
    const auto typeWord = static_cast<std::uint16_t>(b[0] | b[1] << 8);
    const std::size_t size = static_cast<std::size_t>(b[2] | b[3] << 8);
    // The earlier length check guarantees b.size() is at least the header size, so this
    // subtraction cannot wrap around. Trailing bytes beyond size are ignored.
    if (size > b.size() - kFrameHeaderSize) return nullptr;
    return CreateMessage(typeWord, b.data() + kFrameHeaderSize, size);
}

std::string MessageTypeName(std::uint16_t code) {
    const TypeEntry* entry = Find(code);
    // The code is not masked here, so a word that still carries the alarm bit gets an empty name.
    return entry ? entry->name : "";
}

}  // namespace ortex::tlm::messages
