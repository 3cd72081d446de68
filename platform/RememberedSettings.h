#pragma once
// Where the program remembers its choices between runs (the shared journal's
// server, the language, the map's background): organisation "Ortex",
// application "TrackerZ51", as the remembered port (serial/VcomLink) and the
// original program keep them.

#include <QSettings>

namespace z51::tools {

inline QSettings RememberedSettings() { return QSettings(QStringLiteral("Ortex"), QStringLiteral("TrackerZ51")); }

}  // namespace z51::tools
