#include "settings/TextFile.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>

#include <csignal>
#endif
#include <vector>

namespace z51::settings {
namespace {

using z51::testing::ReadBytes;
using z51::testing::TempDir;
using z51::testing::WriteBytes;

std::vector<std::string> Lines(const std::filesystem::path& path, std::size_t maxLength) {
    std::vector<std::string> lines;
    auto error = ReadLines(path, maxLength, [&](std::string_view line, bool tooLong) {
        lines.push_back(tooLong ? "<too long>" : std::string(line));
    });
    EXPECT_FALSE(error.has_value());
    return lines;
}

TEST(ReadLines, LineEnds) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"abcd\nabcde\nab", {"abcd", "<too long>", "ab"}},
        {std::string("x\0y", 3), {std::string("x\0y", 3)}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        WriteBytes(dir / "f.txt", c.bytes);
        EXPECT_EQ(Lines(dir / "f.txt", 4), c.lines);
    }
}

// A CR LF pair split across two reads of the file must still end one line.
TEST(ReadLines, PairSplitAcrossReadsEndsOneLine) {
    TempDir dir;
    const std::string first(64 * 1024 - 1, 'a');
    WriteBytes(dir / "f.txt", first + "\r\nb");
    EXPECT_EQ(Lines(dir / "f.txt", 100000), (std::vector<std::string>{first, "b"}));
}

TEST(ReadLines, MissingFileAndFolderAreErrorsNamingTheFile) {
    TempDir dir;
    for (const auto& path : {dir / "missing.txt", dir.path()}) {
        auto error = ReadLines(path, 10, [](std::string_view, bool) {});
        ASSERT_TRUE(error.has_value()) << path;
        EXPECT_NE(error->Message().find(PathText(path)), std::string::npos) << error->Message();
        EXPECT_FALSE(error->reason.empty());
    }
}

TEST(WriteFileReplacing, ReplacesContentsAndLeavesNoTemporaryFile) {
    TempDir dir;
    WriteBytes(dir / "f.txt", "old contents that are longer");
    ASSERT_FALSE(WriteFileReplacing(dir / "f.txt", "new").has_value());
    EXPECT_EQ(ReadBytes(dir / "f.txt"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

#ifndef _WIN32
// Output sent to a device or a pipe (z51ctl log read -o /dev/null) is
// written into it: renaming a new file over it would put a plain file in
// the device's place, which as root breaks /dev/null for the whole system.
TEST(WriteFileReplacing, WritesIntoADeviceOrPipeInsteadOfReplacingIt) {
    ASSERT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_FALSE(WriteFileReplacing("/dev/null", "bytes"));
    EXPECT_FALSE(WriteFilesReplacing({{"/dev/null", "a"}, {"/dev/null", "b"}}));
    EXPECT_FALSE(CheckWritable("/dev/null"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null")) << "the device stays";
    EXPECT_FALSE(std::filesystem::exists("/dev/null.~tmp"));

    TempDir dir;
    const auto fifo = dir / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] {
        std::ifstream in(fifo, std::ios::binary);
        read.assign(std::istreambuf_iterator<char>(in), {});
    });
    EXPECT_FALSE(WriteFileReplacing(fifo, "through the pipe"));
    reader.join();
    EXPECT_EQ(read, "through the pipe");
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}
#endif

TEST(WriteFileReplacing, MissingFolderIsAnErrorNamingTheFile) {
    TempDir dir;
    auto error = WriteFileReplacing(dir / "no" / "f.txt", "x");
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->writing);
    EXPECT_NE(error->Message().find("f.txt"), std::string::npos);
}

// Names outside ASCII (and outside any ANSI code page on Windows) are read,
// written, replaced and named in messages as they are.
TEST(WriteFileReplacing, NamesOutsideAsciiWork) {
    TempDir dir;
    const std::filesystem::path folder = dir.path() / PathFromUtf8("Трекер № 5 ✓");
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / PathFromUtf8("настройки.txt");
    ASSERT_FALSE(WriteFileReplacing(file, "Event0=1\r\n").has_value());
    ASSERT_FALSE(WriteFileReplacing(file, "Event0=2\r\n").has_value());
    EXPECT_EQ(Lines(file, 100), (std::vector<std::string>{"Event0=2"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    auto error = WriteFileReplacing(folder / PathFromUtf8("нет") / PathFromUtf8("файл.txt"), "x");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->Message().find("Трекер № 5 ✓"), std::string::npos) << error->Message();
    EXPECT_NE(error->Message().find("файл.txt"), std::string::npos) << error->Message();
}

#ifdef _WIN32
// A target another program holds open without sharing cannot be replaced:
// the write fails with the system's reason, and the old file and its folder
// stay as they were.
TEST(WriteFileReplacing, TargetHeldOpenByAnotherProgramStaysIntact) {
    TempDir dir;
    WriteBytes(dir / "f.txt", "old");
    const std::filesystem::path target = dir / "f.txt";
    HANDLE held = CreateFileW(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    auto error = WriteFileReplacing(target, "new");
    CloseHandle(held);
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->reason.empty());
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}
#else
// A write that fails halfway (here: the file size limit, as on a full disk)
// must leave the user's old file exactly as it was.
TEST(WriteFileReplacing, FailedWriteLeavesTheOldFileIntact) {
    TempDir dir;
    const std::string old = "Event0=512\r\n";
    WriteBytes(dir / "f.txt", old);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    auto error = WriteFileReplacing(dir / "f.txt", std::string(1 << 20, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(ReadBytes(dir / "f.txt"), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}
#endif

}  // namespace
}  // namespace z51::settings

namespace z51::settings {
namespace {

// Several files replace their old versions only when all of them are
// written: one that cannot be written leaves every old file as it was, and
// no temporary file stays behind.
TEST(TextFile, SeveralFilesAreReplacedAllOrNothing) {
    z51::testing::TempDir dir;
    z51::testing::WriteBytes(dir / "a.txt", "old a");
    z51::testing::WriteBytes(dir / "b.txt", "old b");
    auto error =
        WriteFilesReplacing({{dir / "a.txt", "new a"}, {dir / "missing" / "c.txt", "c"}, {dir / "b.txt", "new b"}});
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->Message().find("c.txt"), std::string::npos);
    EXPECT_EQ(z51::testing::ReadBytes(dir / "a.txt"), "old a");
    EXPECT_EQ(z51::testing::ReadBytes(dir / "b.txt"), "old b");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "no temporary file left";

    ASSERT_FALSE(WriteFilesReplacing({{dir / "a.txt", "new a"}, {dir / "b.txt", "new b"}}).has_value());
    EXPECT_EQ(z51::testing::ReadBytes(dir / "a.txt"), "new a");
    EXPECT_EQ(z51::testing::ReadBytes(dir / "b.txt"), "new b");

    EXPECT_FALSE(CheckWritable(dir / "a.txt").has_value());
    EXPECT_EQ(z51::testing::ReadBytes(dir / "a.txt"), "new a") << "the check leaves the file alone";
    EXPECT_TRUE(CheckWritable(dir / "missing" / "x.txt").has_value());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

}  // namespace
}  // namespace z51::settings
