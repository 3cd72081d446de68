/*
 * Chooses the interface language, Russian or English, and installs matching translations.
 * ChosenLanguage applies the precedence: the --lang option first, then the value remembered under
 * "interface/language", then the environment's locale. InstallTranslations records the choice in a
 * file-level variable that CurrentLanguage returns. It also routes the core's marked texts through
 * QCoreApplication::translate, then loads either Qt's Russian translations or the program's
 * English one built in.
 */
#include "platform/Language.h"

#include "platform/QtTranslations.h"
#include "platform/RememberedSettings.h"
#include "settings/UserText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <cstdlib>
#include <cstring>

namespace z51::tools {

namespace {

// Russian until InstallTranslations records a choice.
Language current = Language::Russian;

const char* const kLanguageKey = "interface/language";

}  // namespace

std::optional<Language> LanguageNamed(const QString& name) {
    // Case and surrounding space are ignored, so " EN " names English; anything but ru or en gives
    // no language.
    const QString n = name.trimmed().toLower();
    if (n == QStringLiteral("ru")) return Language::Russian;
    if (n == QStringLiteral("en")) return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

Language LanguageOfLocale() {
    // LANGUAGE lists languages in order (en_GB:ru); only its first counts.
    // The others name one locale each, the first set wins, as in the C
    // library.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An unset or empty variable is skipped and the next one is tried.
        if (!value || !*value) continue;
        const QString first = QString::fromLocal8Bit(value).section(':', 0, 0);
        // A value such as ":ru" has an empty first entry and also passes to the next variable.
        if (first.isEmpty()) continue;
        // en_US.UTF-8 gives English. Anything not English, such as de_DE.UTF-8, gives Russian.
        return first == QStringLiteral("en") || first.startsWith(QStringLiteral("en_")) ? Language::English
                                                                                        : Language::Russian;
    }
    return Language::Russian;
}

std::optional<Language> LanguageOption(int argc, char** argv, bool* known) {
    // Stays true unless a --lang value names no known language.
    if (known) *known = true;
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        // A --lang with no following argument is ignored; only the first --lang that carries a
        // value decides.
        if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) value = argv[i + 1];
        // 7 is the length of "--lang=", so "--lang=en" yields "en".
        if (std::strncmp(argv[i], "--lang=", 7) == 0) value = argv[i] + 7;
        if (!value) continue;
        const auto language = LanguageNamed(QString::fromLocal8Bit(value));
        // "--lang=fr" returns no language and sets known to false, so the caller can tell
        // "unknown" apart from "not given".
        if (!language && known) *known = false;
        return language;
    }
    return std::nullopt;
}

std::string UnknownLanguageText(const std::string& value) {
    std::string text = "--lang " + value + ": ";
    text += Z51_TR("z51::tools::Language", "язык может быть ru или en");
    return text;
}

std::optional<Language> RememberedLanguage() {
    // A missing key reads as an empty string, which LanguageNamed turns into no language.
    return LanguageNamed(tools::RememberedSettings().value(kLanguageKey).toString());
}

void RememberLanguage(Language language) { tools::RememberedSettings().setValue(kLanguageKey, LanguageCode(language)); }

Language ChosenLanguage(const std::optional<Language>& option) {
    if (option) return *option;
    if (const auto remembered = RememberedLanguage()) return *remembered;
    return LanguageOfLocale();
}

Language CurrentLanguage() { return current; }

bool InstallTranslations(QCoreApplication& app, Language language) {
    // Recorded before anything else, so the choice stands even when loading the translation fails.
    current = language;
    // The core's marked texts through Qt's translations too.
    settings::SetTextTranslator(
        [](const char* context, const char* text) { return QCoreApplication::translate(context, text).toStdString(); });
    // Russian hands over to Qt's own translations.
    if (language == Language::Russian) return InstallQtTranslations(app);
    // English: Qt's own texts are English as written; the program's come
    // from the translation built in.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The application owns the translator. If loading fails it is deleted and false is returned,
    // while the default locale stays English.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/i18n/z51_en.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace z51::tools
