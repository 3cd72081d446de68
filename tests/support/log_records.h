#pragma once
// What the log tests share: a fixed moment and a log record made of a
// message, as the tracker stores it.

#include "device/LogMessages.h"
#include "device/Message.h"

#include <cstdint>

namespace z51::testing {

inline constexpr std::int32_t kTime = 1714550400;  // 2024-05-01 08:00:00 UTC, 11:00 at UTC+3

inline ortex::tlm::messages::LogRecord Record(std::uint32_t index, const ortex::tlm::messages::Message& message) {
    return {index, message.Serialize()};
}

}  // namespace z51::testing
