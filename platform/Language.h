#pragma once
// The language the programs speak (the window, z51ctl and z51-sim): Russian,
// their own, or English. Chosen at start, before any text is made: `--lang
// ru|en` first, then the choice remembered from the window's "Вид → Язык",
// then the user's locale (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG: English
// when it names en_*). The C locale names no language: it gets Russian.
// Settings files, log records, the code list and everything the tracker
// says are data and never change with it.

#include <QString>

#include <optional>
#include <string>

class QCoreApplication;

namespace z51::tools {

enum class Language { Russian, English };

// "ru" or "en"; nothing for any other text.
std::optional<Language> LanguageNamed(const QString& name);
QString LanguageCode(Language language);
// From the environment's locale variables as the C library reads them.
Language LanguageOfLocale();
std::optional<Language> RememberedLanguage();
void RememberLanguage(Language language);
// The value of `--lang X` or `--lang=X` among the program's arguments, read
// before the application's texts are made; nothing when absent. `known` is
// set false when the value names no language.
std::optional<Language> LanguageOption(int argc, char** argv, bool* known = nullptr);
// The message for a --lang value that names no language.
std::string UnknownLanguageText(const std::string& value);
// The option's value when given, else the remembered choice, else the locale.
Language ChosenLanguage(const std::optional<Language>& option);
// The language the program speaks since InstallTranslations.
Language CurrentLanguage();

// Installs the program's texts in `language` and Qt's own in the same
// (Russian: Debian's qt6-translations-l10n, or the file carried inside);
// makes it the default locale of Qt's own formats. False when a translation
// was missing (its texts then stay as written).
bool InstallTranslations(QCoreApplication& app, Language language);

}  // namespace z51::tools
