#pragma once
// What an exchange with the tracker, or a sequence of them, came to. Every
// device operation, reply wait, transfer step and window operation returns
// one; the values keep the numbers the original program used.

#include <iosfwd>

namespace z51::device {

enum class Result : int {
    Ok = 1,
    Stopped = 0,      // the user stopped a sequence before it ended
    PortClosed = -1,  // the port did not open
    Timeout = -2,     // no complete reply in time
    Invalid = -3,     // the reply did not decode or had another type
};

// Ok; anything else is no success (Stopped is neither).
inline bool Succeeded(Result r) { return r == Result::Ok; }
// A failure of the link or the tracker (not a stop).
inline bool Failed(Result r) { return static_cast<int>(r) < 0; }

// "Ok", "Timeout", ...: for logs and test messages.
const char* ResultName(Result r);
std::ostream& operator<<(std::ostream& out, Result r);

}  // namespace z51::device
