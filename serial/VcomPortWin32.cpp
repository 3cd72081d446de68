// The tracker's port on Windows: the port's own handle, synchronous
// WriteFile with the driver's write time-out, and ReadFile that returns at
// once with what the driver holds, as Windows serial programs (and the
// original configurator) use it. No read is ever left queued with the
// system: under Wine a queued read outlives the program that made it and
// takes the next program's reply (seen with a read that waits in the
// driver, and behind Qt Serial Port's overlapped reads).

#include "serial/VcomPort.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <chrono>

namespace z51::serial {

namespace {

constexpr DWORD kChunk = 4096;

HANDLE Handle(void* handle) { return static_cast<HANDLE>(handle); }

std::wstring WideName(const std::string& name) {
    // "COM5", "COM12" and "\\.\COM12" alike: the device namespace reaches every port.
    const std::string path = name.rfind("\\\\.\\", 0) == 0 ? name : "\\\\.\\" + name;
    const int n = MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(), n);
    return wide;
}

std::string SystemText(DWORD error) {
    char* text = nullptr;
    const DWORD n =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = n && text ? std::string(text, n) : "error " + std::to_string(error);
    if (text) LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' ')) {
        message.pop_back();
    }
    return message;
}

PortProblem ProblemOfOpen(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_NETPATH:
        case ERROR_INVALID_NAME: return PortProblem::NotFound;
        // Windows opens a port for one program at a time: another one holds it.
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION: return PortProblem::Busy;
        default: return PortProblem::Other;
    }
}

}  // namespace

VCOM_Port::VCOM_Port(std::string name) : name_(std::move(name)) {}

VCOM_Port::~VCOM_Port() { Close(); }

bool VCOM_Port::IsOpen() const { return handle_ != nullptr; }

void VCOM_Port::Fail(PortProblem problem, unsigned long error) {
    // A half-configured port is closed again, so the next operation starts
    // from a clean open.
    failure_ = {problem, name_, error ? SystemText(error) : std::string()};
    Close();
}

bool VCOM_Port::Open() {
    if (IsOpen()) return true;
    failure_ = {};
    if (name_.empty()) {
        failure_ = {PortProblem::NotFound, name_, {}};
        return false;
    }
    const HANDLE handle =
        CreateFileW(WideName(name_).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        failure_ = {ProblemOfOpen(error), name_, SystemText(error)};
        return false;
    }
    handle_ = handle;
    pending_.clear();
    DCB line{};
    line.DCBlength = sizeof line;
    if (!GetCommState(handle, &line)) {
        Fail(PortProblem::NotSerial, GetLastError());
        return false;
    }
    line.BaudRate = kBaudRate;
    line.ByteSize = 8;
    line.Parity = NOPARITY;
    line.StopBits = ONESTOPBIT;
    line.fBinary = TRUE;
    line.fParity = FALSE;
    line.fOutxCtsFlow = FALSE;
    line.fOutxDsrFlow = FALSE;
    line.fDtrControl = DTR_CONTROL_ENABLE;
    line.fDsrSensitivity = FALSE;
    line.fOutX = FALSE;
    line.fInX = FALSE;
    line.fRtsControl = RTS_CONTROL_ENABLE;  // RTS asserted
    line.fAbortOnError = FALSE;
    // Writes give up after 1000 ms plus 1 ms a byte; a read returns at once
    // with what the driver holds.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.WriteTotalTimeoutMultiplier = 1;  // TransferTimeoutMs(n), as the driver counts it
    timeouts.WriteTotalTimeoutConstant = 1000;
    if (!SetCommState(handle, &line) || !SetCommTimeouts(handle, &timeouts)) {
        Fail(PortProblem::LineSettings, GetLastError());
        return false;
    }
    return true;
}

void VCOM_Port::Close() {
    if (handle_) CloseHandle(Handle(handle_));
    handle_ = nullptr;
    pending_.clear();
}

void VCOM_Port::Lost(unsigned long error) {
    // The device went away (unplugged): the port is closed and the loss recorded.
    failure_ = {PortProblem::LinkLost, name_, SystemText(error)};
    Close();
}

int VCOM_Port::Pull(int ms) {
    if (!IsOpen()) return 0;
    // Reads never block in the driver: a read that waits is queued with the
    // system and, under Wine, one left over from an earlier program took
    // the next program's reply. What the driver holds is taken at once, and
    // a wait is a short sleep between such reads.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    for (;;) {
        std::uint8_t chunk[kChunk];
        DWORD got = 0;
        if (!ReadFile(Handle(handle_), chunk, kChunk, &got, nullptr)) {
            Lost(GetLastError());
            return 0;
        }
        if (got > 0) {
            pending_.insert(pending_.end(), chunk, chunk + got);
            return static_cast<int>(got);
        }
        if (std::chrono::steady_clock::now() >= until) return 0;
        Sleep(1);
    }
}

int VCOM_Port::OutputQueued() {
    if (!IsOpen()) return 0;
    DWORD errors = 0;
    COMSTAT status{};
    if (!ClearCommError(Handle(handle_), &errors, &status)) return 0;
    return static_cast<int>(status.cbOutQue);
}

int VCOM_Port::InputQueued() {
    if (!IsOpen()) return 0;
    Pull(0);
    return static_cast<int>(pending_.size());
}

int VCOM_Port::OutputRoom() {
    if (!IsOpen()) return 0;
    const int queued = OutputQueued();
    return queued < kOutputWindow ? kOutputWindow - queued : 0;
}

int VCOM_Port::WriteBytes(const std::uint8_t* data, int n) {
    if (!IsOpen() || n <= 0) return 0;
    DWORD written = 0;
    if (!WriteFile(Handle(handle_), data, static_cast<DWORD>(n), &written, nullptr)) {
        Lost(GetLastError());
        return 0;
    }
    return static_cast<int>(written);
}

int VCOM_Port::ReadBytes(std::uint8_t* buffer, int n) {
    if (!IsOpen() || n <= 0) return 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TransferTimeoutMs(n));
    while (static_cast<int>(pending_.size()) < n && IsOpen()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            Pull(0);
            break;
        }
        Pull(static_cast<int>(left));
    }
    const int got = std::min(n, static_cast<int>(pending_.size()));
    std::copy_n(pending_.begin(), got, buffer);
    pending_.erase(pending_.begin(), pending_.begin() + got);
    return got;
}

bool VCOM_Port::WaitForMore(int ms) {
    if (!IsOpen()) return false;
    return Pull(ms) > 0;
}

void VCOM_Port::DiscardInput() {
    if (!IsOpen()) return;
    PurgeComm(Handle(handle_), PURGE_RXCLEAR);
    pending_.clear();
    Pull(0);
    pending_.clear();
}

}  // namespace z51::serial
