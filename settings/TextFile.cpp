#include "settings/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace z51::settings {
namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

FileError ErrorOf(const std::filesystem::path& path, int errorNumber, bool writing) {
    return {PathText(path), std::generic_category().message(errorNumber), writing};
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenFile(const std::filesystem::path& path, bool writing) {
#ifdef _WIN32
    return File(_wfopen(path.c_str(), writing ? L"wbx" : L"rb"));
#else
    return File(std::fopen(path.c_str(), writing ? "wbx" : "rb"));
#endif
}

// Flushes the C library's buffer and asks the system to put the data on disk,
// so a rename that follows never exposes an empty or partial file.
bool FlushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

}  // namespace

std::string PathText(const std::filesystem::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

std::string FileError::Message() const {
    return (writing ? "Не удалось записать файл \"" : "Не удалось прочитать файл \"") + path + "\": " + reason;
}

std::optional<FileError> ReadLines(const std::filesystem::path& path, std::size_t maxLength,
                                   const LineHandler& onLine) {
    errno = 0;
    File file = OpenFile(path, false);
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

StagedFile::StagedFile(StagedFile&& other) noexcept : target_(std::move(other.target_)), temp_(std::move(other.temp_)) {
    other.temp_.clear();
}

void StagedFile::Drop() {
    if (temp_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(temp_, ignored);
    temp_.clear();
}

std::optional<FileError> StagedFile::Stage(const std::filesystem::path& path, std::string_view bytes) {
    Drop();
    // One name beside the target, so the rename stays on one file system. A
    // save killed half-way leaves that file behind; the next save of the same
    // target removes it, so at most one ever stays.
    std::filesystem::path temp = path;
    temp += ".~tmp";
    std::error_code stale;
    std::filesystem::remove(temp, stale);
    errno = 0;
    File file = OpenFile(temp, true);
    if (!file) return ErrorOf(path, errno ? errno : EIO, true);

    const auto fail = [&](int errorNumber) {
        file.reset();
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return ErrorOf(path, errorNumber ? errorNumber : EIO, true);
    };

    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return fail(errno);
    if (!FlushToDisk(file.get())) return fail(errno);
    if (std::fclose(file.release()) != 0) return fail(errno);
    target_ = path;
    temp_ = temp;
    return std::nullopt;
}

std::optional<FileError> StagedFile::Commit() {
    std::error_code ec;
    std::filesystem::rename(temp_, target_, ec);
    if (ec) {
        Drop();
        return FileError{PathText(target_), ec.message(), true};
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
