#pragma once
// A path from Qt (a dialog's file name, a standard location) as the core's
// file functions take it: wide characters on Windows, the file system's own
// encoding elsewhere.

#include <QString>

#include <filesystem>

namespace z51::tools {

std::filesystem::path ToPath(const QString& path);
QString FromPath(const std::filesystem::path& path);

}  // namespace z51::tools
