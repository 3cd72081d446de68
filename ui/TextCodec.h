#pragma once
// Texts between widgets (QString) and the settings image (code page 1251
// bytes), and the core's UTF-8 texts.

#include <QString>

#include <string>
#include <string_view>

namespace z51::app {

// False when this Qt cannot convert code page 1251 (checked once at start).
bool Cp1251Available();

QString FromCp1251(std::string_view bytes);
std::string ToCp1251(const QString& text);

inline QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace z51::app
