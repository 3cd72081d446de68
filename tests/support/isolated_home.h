#pragma once
// Gives a test process a home of its own before anything reads the
// environment: HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME point
// into a fresh
// temporary folder that is removed at exit. So the remembered port, backups
// and any other file the programs under test keep never land in the files
// of the user who runs the tests, and every test process (ctest runs each
// test as a process of its own) starts from an empty home, in the C locale.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace z51::testing {

class IsolatedHome {
public:
    IsolatedHome() {
#ifndef _WIN32
        std::string pattern = (std::filesystem::temp_directory_path() / "z51-test-home-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
        const std::filesystem::path config = root_ / "config", data = root_ / "data", cache = root_ / "cache";
        std::filesystem::create_directories(config);
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(cache);
        setenv("HOME", root_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        // The programs under test speak their own language, Russian, whatever
        // the locale of the user who runs the tests; a test that wants
        // English asks for it.
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
        setenv("LANG", "C.UTF-8", 1);
#endif
    }
    ~IsolatedHome() {
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    IsolatedHome(const IsolatedHome&) = delete;
    IsolatedHome& operator=(const IsolatedHome&) = delete;

    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace z51::testing
