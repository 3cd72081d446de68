#pragma once
// A pseudo-terminal for tests of the serial port: the test holds the master
// side (the "tracker") and the slave stays open so the master never reads EIO.

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace z51::testing {

class PtyPair {
public:
    PtyPair() {
        char name[256] = {};
        termios raw{};
        cfmakeraw(&raw);
        if (openpty(&master_, &slave_, name, &raw, nullptr) == 0) path_ = name;
    }
    ~PtyPair() {
        if (master_ >= 0) close(master_);
        if (slave_ >= 0) close(slave_);
    }
    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

    void Send(const std::vector<std::uint8_t>& bytes) const {
        [[maybe_unused]] const auto n = ::write(master_, bytes.data(), bytes.size());
    }

    // Reads what the port wrote, waiting up to `ms` for `n` bytes.
    std::vector<std::uint8_t> Receive(std::size_t n, int ms = 1000) const {
        std::vector<std::uint8_t> got;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        const int flags = fcntl(master_, F_GETFL);
        fcntl(master_, F_SETFL, flags | O_NONBLOCK);
        while (got.size() < n && std::chrono::steady_clock::now() < deadline) {
            std::uint8_t buffer[256];
            const auto r = ::read(master_, buffer, sizeof buffer);
            if (r > 0) {
                got.insert(got.end(), buffer, buffer + r);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        fcntl(master_, F_SETFL, flags);
        return got;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

}  // namespace z51::testing
