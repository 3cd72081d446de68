#pragma once
// Qt's own texts (message box buttons, file dialogs, --help headings) in
// Russian, to match the rest of the program.

class QCoreApplication;

namespace z51::tools {

// Loads Qt's Russian translation (Debian's qt6-translations-l10n) into the
// application and makes Russian the default locale, whatever the user's
// locale; false when the translation is not installed (Qt's texts stay English).
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace z51::tools
