#pragma once
// The two byte-stream interfaces the message layer talks to. One implementation
// each runs over the serial port; tests use in-memory ones.

#include <cstddef>
#include <cstdint>

namespace ortex::io {

class InputStream {
public:
    virtual ~InputStream() = default;
    virtual int Available() = 0;  // bytes that can be read without waiting
    virtual bool IsOpen() = 0;
    virtual void Close() = 0;
    virtual bool Open() = 0;
    virtual bool IsEmpty() = 0;
    // n bytes into buffer: n, -1 when the stream is closed, -2 when fewer came
    // in time (the bytes that did come are consumed).
    virtual int Read(std::uint8_t* buffer, int n) = 0;
    // Blocks until bytes beyond those already available arrive or `ms` pass;
    // true when something new came. Waiting happens in the kernel.
    virtual bool WaitForMore(int ms) = 0;
    // Drops whatever waits to be read.
    virtual void Discard() = 0;
};

class OutputStream {
public:
    virtual ~OutputStream() = default;
    virtual bool IsOpen() = 0;
    virtual void Close() = 0;
    virtual bool Open() = 0;
    virtual int Room() = 0;  // bytes that may be written now without blocking
    virtual bool IsDrained() = 0;
    // n, -1 when the stream is closed, -2 when fewer were written in time.
    virtual int Write(const std::uint8_t* data, int n) = 0;
};

}  // namespace ortex::io
