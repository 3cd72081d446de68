#pragma once
// The tracker's virtual serial port, opened with the tracker's fixed line
// settings (9600 baud, 8 data bits, no parity, one stop bit, RTS asserted).
//
// Reads and writes are synchronous: a read of n bytes returns once all n have
// arrived or after 1000 + n ms; a write of n bytes gives up after 1000 + n ms.
// The output side is treated as a 64-byte window. Waiting always happens in
// the kernel.

#include "device/PortFailure.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QSerialPort;

namespace z51::serial {

using device::PortFailure;
using device::PortProblem;

class VCOM_Port {
public:
    static constexpr int kOutputWindow = 64;
    static constexpr int kBaudRate = 9600;
    // The driver's time-outs for a transfer of n bytes: 1000 ms plus 1 ms a byte.
    static constexpr int TransferTimeoutMs(int n) { return 1000 + n; }

    // `name` is a port name ("COM5", "ttyACM0") or a device path
    // ("/dev/ttyACM0", a pseudo-terminal).
    explicit VCOM_Port(std::string name);
    ~VCOM_Port();
    VCOM_Port(const VCOM_Port&) = delete;
    VCOM_Port& operator=(const VCOM_Port&) = delete;

    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Name() const { return name_; }

    // Opens exclusively and configures the line. True at once when already
    // open. A port that cannot be opened gives false with the reason in
    // LastFailure; so does a device that opens but has no line state or
    // refuses its settings (closed again). The port shows no message of its
    // own: the caller says the failure once, with its reason.
    bool Open();
    void Close();
    bool IsOpen() const;

    int OutputQueued();
    int InputQueued();
    int OutputRoom();
    int WriteBytes(const std::uint8_t* data, int n);
    int ReadBytes(std::uint8_t* buffer, int n);

    // Blocks until new bytes arrive or `ms` pass; true when bytes came.
    bool WaitForMore(int ms);
    // Drops every byte received so far, in Qt's buffer and in the driver's.
    void DiscardInput();

    // Why the last open failed, or that the link was lost while open (the
    // port is then closed). A successful open clears it.
    const PortFailure& LastFailure() const { return failure_; }

private:
    std::string name_;
    PortFailure failure_;
#ifdef Z51_WIN32_PORT
    // Windows: the port's own handle, read and written synchronously with
    // the driver's time-outs (COMMTIMEOUTS), as Windows serial programs do.
    void* handle_ = nullptr;             // null: closed
    std::vector<std::uint8_t> pending_;  // taken from the driver, not yet read

    // Takes what the driver holds into `pending_`, polling every millisecond
    // for up to `ms` when nothing is there; the number of bytes taken.
    int Pull(int ms);
    void Lost(unsigned long error);
    void Fail(PortProblem problem, unsigned long error);
#else
    std::unique_ptr<QSerialPort> port_;

    void Fail(PortProblem problem);
    // Clears Qt's error after a transfer; a vanished device closes the port.
    void CheckLink();
    // The port's path has gone after the line failed (the device was unplugged).
    bool PortGoneAfterError() const;
#endif
};

}  // namespace z51::serial
