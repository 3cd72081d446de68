/*
 * Adapts one VCOM_Port to the message layer's input and output stream interfaces. Both streams
 * hold a reference to the same port, so Open or Close through either acts on the shared port, and
 * the port must outlive them.
 */
#pragma once
// The byte streams over the tracker's port, as the message layer sees them.

#include "device/Streams.h"
#include "serial/VcomPort.h"

namespace z51::serial {

class VCOMInputStream final : public ortex::io::InputStream {
public:
    explicit VCOMInputStream(VCOM_Port& port) : port_(port) {}
    int Available() override { return port_.InputQueued(); }
    bool IsOpen() override { return port_.IsOpen(); }
    void Close() override { port_.Close(); }
    bool Open() override { return port_.Open(); }
    bool IsEmpty() override { return port_.InputQueued() == 0; }
    // Reports -1 when the port is closed, -2 when ReadBytes delivered fewer than n bytes within
    // the port's transfer time-out, else n. After a short read the bytes already copied into
    // buffer are gone from the port.
    int Read(std::uint8_t* buffer, int n) override {
        if (!port_.IsOpen()) return -1;
        return port_.ReadBytes(buffer, n) < n ? -2 : n;
    }
    bool WaitForMore(int ms) override { return port_.WaitForMore(ms); }
    void Discard() override { port_.DiscardInput(); }

private:
    VCOM_Port& port_;
};

class VCOMOutputStream final : public ortex::io::OutputStream {
public:
    explicit VCOMOutputStream(VCOM_Port& port) : port_(port) {}
    bool IsOpen() override { return port_.IsOpen(); }
    void Close() override { port_.Close(); }
    bool Open() override { return port_.Open(); }
    // What is left of the port's output window after the bytes the driver still queues; 0 once the
    // queue fills it.
    int Room() override { return port_.OutputRoom(); }
    bool IsDrained() override { return port_.OutputQueued() == 0; }
    // Same result codes as Read: -1 closed, -2 short write (the port records a lost link when
    // WriteFile fails), else n.
    int Write(const std::uint8_t* data, int n) override {
        if (!port_.IsOpen()) return -1;
        return port_.WriteBytes(data, n) < n ? -2 : n;
    }

private:
    VCOM_Port& port_;
};

}  // namespace z51::serial
