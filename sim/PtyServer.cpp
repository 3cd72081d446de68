#include "sim/PtyServer.h"

#include "device/MessageFactory.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

namespace z51::sim {

using namespace std::chrono;

PtyServer::PtyServer(std::string linkPath, TrackerLine& line) : linkPath_(std::move(linkPath)), line_(line) {}

PtyServer::~PtyServer() {
    ClosePty();
    RemoveLink();
}

void PtyServer::RemoveLink() {
    std::error_code ignored;
    if (std::filesystem::is_symlink(linkPath_, ignored)) std::filesystem::remove(linkPath_, ignored);
}

void PtyServer::ReenumerateOnRestart(std::string newLinkPath, milliseconds gone) {
    reenumeration_ = Reenumeration{std::move(newLinkPath), gone};
}

bool PtyServer::OpenPty(std::string& error) {
    termios raw{};
    cfmakeraw(&raw);
    char name[256] = {};
    if (openpty(&master_, &slave_, name, &raw, nullptr) != 0) {
        error = std::string("openpty: ") + std::strerror(errno);
        return false;
    }
    std::error_code ec;
    if (std::filesystem::is_symlink(linkPath_, ec) || std::filesystem::exists(linkPath_, ec)) {
        if (!std::filesystem::is_symlink(linkPath_, ec)) {
            error = linkPath_ + " exists and is not a link";
            return false;
        }
        std::filesystem::remove(linkPath_, ec);
    }
    std::filesystem::create_symlink(name, linkPath_, ec);
    if (ec) {
        error = linkPath_ + ": " + ec.message();
        return false;
    }
    return true;
}

void PtyServer::ClosePty() {
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
    master_ = slave_ = -1;
}

bool PtyServer::Start(std::string& error) { return OpenPty(error); }

void PtyServer::PlayOut(const Answer& answer, const std::atomic<bool>& stop) {
    const auto start = steady_clock::now();
    for (const ReplyPiece& piece : answer.pieces) {
        for (auto due = start + piece.after; steady_clock::now() < due;) {
            if (stop) return;
            std::this_thread::sleep_until(std::min(due, steady_clock::now() + milliseconds(20)));
        }
        if (stop) return;
        for (std::size_t sent = 0; sent < piece.bytes.size();) {
            const ssize_t w = ::write(master_, piece.bytes.data() + sent, piece.bytes.size() - sent);
            if (w < 0) {
                if (errno == EINTR) continue;
                return;
            }
            sent += static_cast<std::size_t>(w);
        }
    }
    if (answer.hangUp) HangUp();
    if (answer.restarted && reenumeration_) Reenumerate();
}

void PtyServer::Reenumerate() {
    // The device node and its link go, as when a USB device leaves the bus;
    // while it is away nothing is read.
    ClosePty();
    RemoveLink();
    line_.Dropped();
    std::this_thread::sleep_for(reenumeration_->gone);
    if (!reenumeration_->newLinkPath.empty()) linkPath_ = reenumeration_->newLinkPath;
    std::string error;
    if (OpenPty(error) && say_) say_(linkPath_);
}

void PtyServer::HangUp() {
    // Drop the line, then offer a fresh one under the same path.
    ClosePty();
    line_.Dropped();
    std::this_thread::sleep_for(milliseconds(50));
    std::string error;
    if (OpenPty(error) && say_) say_(linkPath_);
}

void PtyServer::Serve(const std::atomic<bool>& stop) {
    // At a paced speed the simulator takes a few bytes at a time, each chunk
    // once it would have crossed the line, as a real 9600-baud line delivers
    // them; a large request then takes its wire time to arrive.
    const std::size_t chunk = line_.Baud() > 0 ? 16 : 4096;
    std::vector<std::uint8_t> buffer(chunk);
    auto lineFree = steady_clock::now();  // when the line has delivered all read so far
    bool backlog = false;                 // the last read filled its chunk: more was waiting
    while (!stop) {
        pollfd fd{master_, POLLIN, 0};
        const int ready = poll(&fd, 1, 100);
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0 || !(fd.revents & POLLIN)) continue;
        const ssize_t n = ::read(master_, buffer.data(), buffer.size());
        if (n <= 0) continue;
        if (line_.Baud() > 0) {
            // Bytes that were already waiting followed the previous ones on the
            // line without a gap; after an idle line they start now.
            const auto from = backlog ? lineFree : std::max(lineFree, steady_clock::now());
            lineFree = from + line_.WireTime(static_cast<std::size_t>(n));
            std::this_thread::sleep_until(lineFree);
            backlog = static_cast<std::size_t>(n) == chunk;
        }
        for (const Answer& answer : line_.Arrived(buffer.data(), static_cast<std::size_t>(n))) {
            if (say_ && answer.request) say_("request " + ortex::tlm::messages::MessageTypeName(answer.request));
            PlayOut(answer, stop);
        }
    }
}

}  // namespace z51::sim
