#include "settings/TextFile.h"
#include "settings/UserText.h"

#include "settings/SystemReason.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace z51::settings {
namespace {

constexpr std::size_t kChunkSize = std::size_t{64} * 1024;

FileError ErrorOf(const std::filesystem::path& path, int errorNumber, bool writing) {
    return {PathText(path), SystemReason(errorNumber), writing};
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Files are always opened in binary mode: line ends are the caller's bytes,
// never translated. Windows gets the wide-character name, so paths outside
// the ANSI code page work.
File OpenForReading(const std::filesystem::path& path) {
#ifdef _WIN32
    return File(_wfopen(path.c_str(), L"rb"));
#else
    return File(std::fopen(path.c_str(), "rb"));
#endif
}

#ifdef _WIN32

// The system's own text for a Windows error code, as UTF-8.
std::string WindowsErrorText(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring wide = length != 0 && text ? std::wstring(text, length) : std::wstring();
    if (text) LocalFree(text);
    while (!wide.empty() &&
           (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L'.' || wide.back() == L' ')) {
        wide.pop_back();
    }
    if (wide.empty()) return "Windows error " + std::to_string(code);
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

FileError WindowsError(const std::filesystem::path& path, DWORD code) {
    return {PathText(path), WindowsErrorText(code), true};
}

// Creates `temp` (which must not exist), writes `bytes` and flushes them to
// the disk before closing, so the replacement that follows never exposes an
// empty or partial file.
std::optional<FileError> WriteNewFile(const std::filesystem::path& target, const std::filesystem::path& temp,
                                      std::string_view bytes) {
    HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return WindowsError(target, GetLastError());
    DWORD failure = 0;
    while (!bytes.empty() && failure == 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            failure = GetLastError();
            if (failure == 0) failure = ERROR_WRITE_FAULT;
        }
        bytes.remove_prefix(written);
    }
    if (failure == 0 && !FlushFileBuffers(file)) failure = GetLastError();
    if (!CloseHandle(file) && failure == 0) failure = GetLastError();
    if (failure == 0) return std::nullopt;
    DeleteFileW(temp.c_str());
    return WindowsError(target, failure);
}

// Puts the written file in the target's place in one step, as rename does on
// Linux, with write-through so the move is on the disk when the call returns.
// (ReplaceFileW would keep the old file's attributes, but a refused
// ReplaceFileW can leave a temporary file of its own behind, and whether the
// target is replaced or not is then less clear.)
std::optional<FileError> ReplaceWithNewFile(const std::filesystem::path& target, const std::filesystem::path& temp) {
    if (MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return std::nullopt;
    }
    return WindowsError(target, GetLastError());
}

#else

std::optional<FileError> WriteNewFile(const std::filesystem::path& target, const std::filesystem::path& temp,
                                      std::string_view bytes) {
    errno = 0;
    File file(std::fopen(temp.c_str(), "wbx"));
    if (!file) return ErrorOf(target, errno ? errno : EIO, true);

    const auto fail = [&](int errorNumber) {
        file.reset();
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return ErrorOf(target, errorNumber ? errorNumber : EIO, true);
    };

    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return fail(errno);
    // On the disk before the rename, so the rename never exposes an empty or
    // partial file.
    if (std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) return fail(errno);
    if (std::fclose(file.release()) != 0) return fail(errno);
    return std::nullopt;
}

std::optional<FileError> ReplaceWithNewFile(const std::filesystem::path& target, const std::filesystem::path& temp) {
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) return FileError{PathText(target), SystemReason(ec), true};
    return std::nullopt;
}

#endif

}  // namespace

std::string PathText(const std::filesystem::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string FileError::Message() const {
    return Fill(writing ? Z51_TR("files", "Не удалось записать файл \"%1\": %2")
                        : Z51_TR("files", "Не удалось прочитать файл \"%1\": %2"),
                {path, reason});
}

std::optional<FileError> ReadLines(const std::filesystem::path& path, std::size_t maxLength,
                                   const LineHandler& onLine) {
    errno = 0;
    File file = OpenForReading(path);
    if (!file) return ErrorOf(path, errno ? errno : EIO, false);

    std::vector<char> chunk(kChunkSize);
    std::string line;
    bool tooLong = false;
    bool lineOpen = false;       // bytes (or an overflow) since the last line end
    bool afterCarriage = false;  // the previous byte was CR: a following LF ends nothing

    const auto endLine = [&] {
        onLine(tooLong ? std::string_view() : std::string_view(line), tooLong);
        line.clear();
        tooLong = false;
        lineOpen = false;
    };

    for (;;) {
        const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), file.get());
        if (n == 0) {
            if (std::ferror(file.get())) return ErrorOf(path, errno ? errno : EIO, false);
            break;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const char c = chunk[i];
            if (c == '\n' && afterCarriage) {
                afterCarriage = false;
                continue;
            }
            afterCarriage = c == '\r';
            if (c == '\r' || c == '\n') {
                endLine();
                continue;
            }
            lineOpen = true;
            if (tooLong) continue;
            if (line.size() < maxLength) {
                line.push_back(c);
            } else {
                tooLong = true;
                line.clear();
            }
        }
    }
    if (lineOpen) endLine();
    return std::nullopt;
}

StagedFile::~StagedFile() { Drop(); }

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)),
      temp_(std::move(other.temp_)),
      direct_(std::move(other.direct_)),
      isDirect_(other.isDirect_) {
    other.temp_.clear();
    other.isDirect_ = false;
}

void StagedFile::Drop() {
    if (temp_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(temp_, ignored);
    temp_.clear();
}

std::optional<FileError> StagedFile::Stage(const std::filesystem::path& path, std::string_view bytes) {
    Drop();
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!ec && (std::filesystem::is_character_file(status) || std::filesystem::is_block_file(status) ||
                std::filesystem::is_fifo(status) || std::filesystem::is_socket(status))) {
        target_ = path;
        direct_.assign(bytes);
        isDirect_ = true;
        return std::nullopt;
    }
    // One name beside the target, so the rename stays on one file system. A
    // save killed half-way leaves that file behind; the next save of the same
    // target removes it, so at most one ever stays.
    std::filesystem::path temp = path;
    temp += ".~tmp";
    std::error_code stale;
    std::filesystem::remove(temp, stale);
    if (auto error = WriteNewFile(path, temp, bytes)) return error;
    target_ = path;
    temp_ = temp;
    return std::nullopt;
}

std::optional<FileError> StagedFile::Commit() {
    if (isDirect_) {
        isDirect_ = false;
        std::ofstream out(target_, std::ios::binary | std::ios::out);
        if (out) out.write(direct_.data(), static_cast<std::streamsize>(direct_.size()));
        if (!out || !out.flush()) return ErrorOf(target_, errno ? errno : EIO, true);
        return std::nullopt;
    }
    if (auto error = ReplaceWithNewFile(target_, temp_)) {
        Drop();
        return error;
    }
    temp_.clear();
    return std::nullopt;
}

std::optional<FileError> WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
    StagedFile staged;
    if (auto error = staged.Stage(path, bytes)) return error;
    return staged.Commit();
}

std::optional<FileError> WriteFilesReplacing(const std::vector<std::pair<std::filesystem::path, std::string>>& files) {
    std::vector<StagedFile> staged(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (auto error = staged[i].Stage(files[i].first, files[i].second)) return error;  // the others are dropped
    }
    for (StagedFile& file : staged) {
        if (auto error = file.Commit()) return error;
    }
    return std::nullopt;
}

std::optional<FileError> CheckWritable(const std::filesystem::path& path) {
    StagedFile probe;
    return probe.Stage(path, {});  // dropped again when the probe goes
}

}  // namespace z51::settings
