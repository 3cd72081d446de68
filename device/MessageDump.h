#pragma once
// Any message as one readable text in a fixed format: the log page shows
// records without a line format of their own this way, and the diagnostic
// page shows the diagnostic block through it.

#include "device/Message.h"

#include <cstdint>
#include <string>

namespace ortex::tlm::messages {

std::string DumpMessage(const Message& message);

// The C library's asctime text of a UTC time: "Thu Jan  1 00:00:00 1970\n".
std::string AsctimeUtc(std::int64_t secondsSince1970);

}  // namespace ortex::tlm::messages
