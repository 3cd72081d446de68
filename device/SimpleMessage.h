/*
 * Gives each body-less message type its own class from one template keyed on its 16-bit type code;
 * the aliases below name them. Two aliases are the same class only when their codes are equal.
 */
#pragma once
// Body-less messages: one class per type code.

#include "device/Message.h"
#include "device/MessageTypes.h"

namespace ortex::tlm::messages {

// Code feeds both the runtime type passed to AbstractSimpleMessage and the compile-time kType, so
// the two always agree.
template <std::uint16_t Code>
class SimpleMessage final : public AbstractSimpleMessage {
public:
    static constexpr std::uint16_t kType = Code;
    // Adds no member beyond the code.
    SimpleMessage() : AbstractSimpleMessage(Code) {}
};

using NullMessage = SimpleMessage<MSG_TYPE_NULL>;
using ReqIdInfoMessage = SimpleMessage<MSG_TYPE_REQUEST_TRACKER_ID>;
using ReqVersionMessage = SimpleMessage<MSG_TYPE_REQUEST_VERSION>;
using RestartMessage = SimpleMessage<MSG_TYPE_RESTART>;
using DisconnectMessage = SimpleMessage<MSG_TYPE_DISCONNECT>;
using ReqPasswordMessage = SimpleMessage<MSG_TYPE_REQUEST_PASSWORD>;
using AckAlarmMessage = SimpleMessage<MSG_TYPE_ACK_ALARM>;
using ReqSettingsMessage = SimpleMessage<MSG_TYPE_REQUEST_SETTINGS>;
using ReqStateFullInfoDataMessage = SimpleMessage<MSG_TYPE_REQUEST_STATE_FULL_INFO>;
using ReqCurrentGPSDataMessage = SimpleMessage<MSG_TYPE_REQUEST_CURRENT_GPS_DATA>;
using ReqLastLogIndexMessage = SimpleMessage<MSG_TYPE_REQUEST_LAST_LOG_INDEX>;
using ClearLogMessage = SimpleMessage<MSG_TYPE_CLEAR_LOG>;
using ReqDiagnosticMessage = SimpleMessage<MSG_TYPE_REQUEST_DIAGNOSTIC_STATE_Z51>;
using BeginFirmwareUpdateMessage = SimpleMessage<MSG_TYPE_BEGIN_FIRMWARE_UPDATE>;
using BeginFirmwareUpdateAckMessage = SimpleMessage<MSG_TYPE_BEGIN_FIRMWARE_UPDATE_ACK>;
using CommitFirmwareUpdateAckMessage = SimpleMessage<MSG_TYPE_COMMIT_FIRMWARE_UPDATE_ACK>;
using FirmwareFragmentAckMessage = SimpleMessage<MSG_TYPE_FIRMWARE_FRAGMENT_ACK>;

}  // namespace ortex::tlm::messages
