#include "sim/PtyServer.h"

#include "device/IdentityMessages.h"
#include "device/MessageFactory.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>

namespace z51::sim {

namespace m = ortex::tlm::messages;
using namespace std::chrono;

bool FaultPlan::Parse(const std::string& name, Kind& kind) {
    static const std::map<std::string, Kind> kinds = {
        {"none", Kind::None},           {"silence", Kind::Silence},     {"wrong-type", Kind::WrongType},
        {"undecodable", Kind::Undecodable}, {"oversize", Kind::Oversize}, {"no-trailer", Kind::NoTrailer},
        {"garbage", Kind::Garbage},     {"stale", Kind::Stale},         {"drip", Kind::Drip},
        {"hangup", Kind::Hangup},
    };
    const auto it = kinds.find(name);
    if (it == kinds.end()) return false;
    kind = it->second;
    return true;
}

PtyServer::PtyServer(std::string linkPath, TrackerModel& model, FaultPlan faults, int baud)
    : linkPath_(std::move(linkPath)), model_(model), faults_(faults), baud_(baud) {}

PtyServer::~PtyServer() {
    ClosePty();
    std::error_code ignored;
    if (std::filesystem::is_symlink(linkPath_, ignored)) std::filesystem::remove(linkPath_, ignored);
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

nanoseconds PtyServer::WireTime(std::size_t bytes) const {
    if (baud_ <= 0) return nanoseconds(0);
    // 8N1: ten bit times per byte.
    return nanoseconds(static_cast<std::int64_t>(bytes) * 10 * 1'000'000'000 / baud_);
}

void PtyServer::Send(const std::vector<std::uint8_t>& bytes, bool drip) {
    const std::size_t chunk = drip ? 1 : baud_ > 0 ? 16 : bytes.size();
    const auto start = steady_clock::now();
    for (std::size_t sent = 0; sent < bytes.size();) {
        const std::size_t n = std::min(chunk, bytes.size() - sent);
        // At a paced speed a chunk is handed over once its last byte would
        // have crossed the line.
        if (baud_ > 0 && !drip) std::this_thread::sleep_until(start + WireTime(sent + n));
        const ssize_t w = ::write(master_, bytes.data() + sent, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return;
        }
        sent += static_cast<std::size_t>(w);
        if (drip) std::this_thread::sleep_for(milliseconds(3));
    }
}

namespace {

std::vector<std::uint8_t> WithTrailer(const m::Message& message) {
    auto frame = message.Serialize();
    frame.resize(frame.size() + 4, 0);
    return frame;
}

}  // namespace

void PtyServer::HandleFrame(const std::vector<std::uint8_t>& frame) {
    const auto word = static_cast<std::uint16_t>(frame[0] | frame[1] << 8);
    const std::size_t size = static_cast<std::size_t>(frame[2] | frame[3] << 8);
    const auto request = m::CreateMessage(word, frame.data() + 4, size);
    if (!request) return;
    if (request->GetType() == m::MSG_TYPE_FIRMWARE_FRAGMENT && ++fragmentsSeen_ == faults_.hangupFragment && !hungUp_) {
        hungUp_ = true;  // the fragment is lost with the line
        HangUp();
        return;
    }
    const auto reply = model_.Answer(*request);
    if (!reply) return;

    if (faults_.delayMs > 0) std::this_thread::sleep_for(milliseconds(faults_.delayMs));
    using Kind = FaultPlan::Kind;
    std::vector<std::uint8_t> bytes = WithTrailer(*reply);
    switch (faults_.kind) {
        case Kind::None:
            break;
        case Kind::Silence:
            return;
        case Kind::WrongType:
            bytes = reply->GetType() == m::MSG_TYPE_TEXT ? WithTrailer(m::IdInfoMessage(1))
                                                         : WithTrailer(m::TextMessage("wrong"));
            break;
        case Kind::Undecodable:
            bytes = {0xFF, 0x7F, 0x00, 0x00, 0, 0, 0, 0};  // type 0x7FFF: no such message
            break;
        case Kind::Oversize:
            bytes = {bytes[0], bytes[1], 0xF9, 0x1F};  // 8185 body bytes announced
            break;
        case Kind::NoTrailer:
            bytes.resize(bytes.size() - 4);
            break;
        case Kind::Garbage:
            bytes.insert(bytes.begin(), {0xEE, 0x6E, 0x00, 0x00});
            break;
        case Kind::Stale: {
            const auto stale = WithTrailer(m::IdInfoMessage(0xDEADBEEF));
            bytes.insert(bytes.end(), stale.begin(), stale.end());
            break;
        }
        case Kind::Drip:
            Send(bytes, true);
            return;
        case Kind::Hangup: {
            bytes.resize(bytes.size() / 2);
            Send(bytes);
            HangUp();
            return;
        }
    }
    Send(bytes);
}

void PtyServer::HangUp() {
    // Drop the line, then offer a fresh one under the same path.
    ClosePty();
    pending_.clear();
    std::this_thread::sleep_for(milliseconds(50));
    std::string error;
    OpenPty(error);
}

void PtyServer::Serve(const std::atomic<bool>& stop) {
    // At a paced speed the simulator takes a few bytes at a time, each chunk
    // once it would have crossed the line, as a real 9600-baud line delivers
    // them; a large request then takes its wire time to arrive.
    const std::size_t chunk = baud_ > 0 ? 16 : 4096;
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
        if (baud_ > 0) {
            // Bytes that were already waiting followed the previous ones on the
            // line without a gap; after an idle line they start now.
            const auto from = backlog ? lineFree : std::max(lineFree, steady_clock::now());
            lineFree = from + WireTime(static_cast<std::size_t>(n));
            std::this_thread::sleep_until(lineFree);
            backlog = static_cast<std::size_t>(n) == chunk;
        }
        pending_.insert(pending_.end(), buffer.begin(), buffer.begin() + n);

        // Take every complete frame (header, body, trailer) that has arrived.
        while (pending_.size() >= 4) {
            const std::size_t size = static_cast<std::size_t>(pending_[2] | pending_[3] << 8);
            if (size > 8184) {  // not a frame start: skip a byte and look again
                pending_.erase(pending_.begin());
                continue;
            }
            const std::size_t total = 4 + size + 4;
            if (pending_.size() < total) break;
            const std::vector<std::uint8_t> frame(pending_.begin(), pending_.begin() + static_cast<long>(total));
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(total));
            HandleFrame(frame);
        }
    }
}

}  // namespace z51::sim
