/*
 * Finds the processes that have a given character device open. It scans each numeric entry under a
 * proc-style root and compares the device number behind each open descriptor with the device's
 * own. Matches are sorted by process id. Windows builds return nothing.
 */
#include "serial/PortHolders.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#endif

namespace z51::serial {

#ifdef _WIN32

std::vector<std::string> PortHolders(const std::string&, const std::string&) { return {}; }

#else

namespace {

bool IsNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string ProgramName(const std::filesystem::path& process) {
    std::ifstream comm(process / "comm");
    std::string name;
    std::getline(comm, name);
    // comm may be unreadable for another user's process, or the process may have ended; the name
    // is then "?".
    return name.empty() ? std::string("?") : name;
}

}  // namespace

std::vector<std::string> PortHolders(const std::string& devicePath, const std::string& procRoot) {
    namespace fs = std::filesystem;
    struct stat device {};
    // A path that is missing, or is not a character device, has no holders to look for.
    if (::stat(devicePath.c_str(), &device) != 0 || !S_ISCHR(device.st_mode)) return {};
    const std::string self = std::to_string(::getpid());
    std::vector<std::pair<long, std::string> > found;
    std::error_code ec;
    // Errors go into error codes instead of throwing, so a root or a process folder that cannot be
    // read just yields no entries.
    for (const fs::directory_entry& process : fs::directory_iterator(procRoot, ec)) {
        const std::string pid = process.path().filename().string();
        if (!IsNumber(pid) || pid == self) continue;
        std::error_code fdError;
        for (const fs::directory_entry& fd : fs::directory_iterator(process.path() / "fd", fdError)) {
            struct stat file {};
            // stat follows the descriptor's link to the file it has open.
            if (::stat(fd.path().c_str(), &file) != 0) continue;
            if (S_ISCHR(file.st_mode) && file.st_rdev == device.st_rdev) {
                // One match per process is enough. The break keeps a process with several
                // descriptors on the device from being listed twice.
                found.emplace_back(std::stol(pid), ProgramName(process.path()) + " (PID " + pid + ")");
                break;
            }
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> holders;
    holders.reserve(found.size());
    for (auto& [pid, text] : found) holders.push_back(std::move(text));
    return holders;
}

#endif

}  // namespace z51::serial
