#include "serial/OpenFailure.h"

#include "serial/PortHolders.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace z51::serial {

using device::PortFailure;
using device::PortProblem;

#ifdef _WIN32

PortFailure ClassifyOpenFailure(const std::string& name, const std::string&, bool qtSaysNotFound,
                                const std::string& qtReason) {
    // On Windows a port that exists but does not open is held by another program.
    if (qtSaysNotFound) return {PortProblem::NotFound, name, {}};
    return {PortProblem::Busy, name, qtReason};
}

#else

PortFailure ClassifyOpenFailure(const std::string& name, const std::string& path, bool qtSaysNotFound,
                                const std::string& qtReason) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {PortProblem::NotFound, name, {}};
        if (errno == EACCES) return {PortProblem::PermissionDenied, name, std::strerror(errno)};
        return {PortProblem::Other, name, std::strerror(errno)};
    }
    if (!S_ISCHR(st.st_mode)) return {PortProblem::NotSerial, name, {}};
    if (::access(path.c_str(), R_OK | W_OK) != 0 && errno == EACCES) return {PortProblem::PermissionDenied, name, {}};

    // A character device we may open: see whether it is a terminal at all,
    // and whether another program holds it exclusively.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == EBUSY) return {PortProblem::Busy, name, {}, PortHolders(path)};
        if (error == EACCES || error == EPERM) return {PortProblem::PermissionDenied, name, {}};
        if (error == ENOENT || error == ENXIO || error == ENODEV) return {PortProblem::NotFound, name, {}};
        return {PortProblem::Other, name, std::strerror(error)};
    }
    const bool terminal = ::isatty(fd) != 0;
    ::close(fd);
    if (!terminal) return {PortProblem::NotSerial, name, {}};
    if (qtSaysNotFound) return {PortProblem::NotFound, name, {}};
    // A terminal that opens for us but not for Qt: its lock file or exclusive
    // mode belongs to another program (Qt's text says no more than that).
    (void)qtReason;
    return {PortProblem::Busy, name, {}, PortHolders(path)};
}

#endif

}  // namespace z51::serial
