// The window's language and its guide: which language the user's locale,
// the remembered choice and --lang give; the English screenshots; F1 opening
// the guide on the page's own section in the program's language; the guide
// whole in both languages; the About box naming the licence.

#include "platform/Language.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/Screenshots.h"
#include "rules/Catalogue.h"
#include "settings/temp_dir.h"
#include "settings/test_images.h"
#include "support/device_pages.h"
#include "support/loaded_window.h"
#include "support/russian_texts.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"
#include "ui/StderrDialogs.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace z51::testing {
namespace {

using tools::Language;

// Sets the locale variables for one case and puts them back afterwards.
class LocaleVariables {
public:
    // Saves and unsets each of the four variables, so a case sees only the values it sets.
    LocaleVariables() {
        for (const char* v : kVariables) {
            const char* value = std::getenv(v);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(v);
        }
    }
    // Puts back each saved value with overwrite on, and unsets those that were not set at the
    // start, including any a case set.
    ~LocaleVariables() {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
    }
    // Overwrites any value already set. The destructor puts back only the variables in kVariables.
    void Set(const char* variable, const char* value) { setenv(variable, value, 1); }

private:
    // The locale variables the language choice is tested against. The cases set only LANGUAGE and
    // LANG, and unsetting LC_ALL and LC_MESSAGES keeps the test's own environment out.
    static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

// The table shows the order. When LANGUAGE is set, its first colon-separated entry decides, so
// "en_US:ru" gives English even with LANG=ru_RU; otherwise LANG decides. A missing, C or unknown
// locale such as de_DE gives Russian.
TEST(Language, TheLocaleTheRememberedChoiceAndTheOptionChooseIt) {
    const struct {
        const char* language;
        const char* lang;
        Language expected;
    } cases[] = {
        {nullptr, nullptr, Language::Russian},  // nothing set
        {nullptr, "C", Language::Russian},      // the C locale names no language
        {nullptr, "C.UTF-8", Language::Russian},
        {nullptr, "en_GB.UTF-8", Language::English},
        {nullptr, "ru_RU.UTF-8", Language::Russian},
        {nullptr, "de_DE.UTF-8", Language::Russian},
        {"en_US:ru", "ru_RU.UTF-8", Language::English},  // LANGUAGE first, its first entry
        {"ru:en", "en_US.UTF-8", Language::Russian},
        {"en", nullptr, Language::English},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so each case's variables are undone before the next.
        LocaleVariables locale;
        if (c.language) locale.Set("LANGUAGE", c.language);
        if (c.lang) locale.Set("LANG", c.lang);
        EXPECT_EQ(tools::LanguageOfLocale(), c.expected)
            << "LANGUAGE=" << (c.language ? c.language : "") << " LANG=" << (c.lang ? c.lang : "");
    }
    // Worked order of ChosenLanguage: the locale gives English, a remembered Russian wins over it,
    // and a language passed as the option wins over both.
    LocaleVariables locale;
    locale.Set("LANG", "en_US.UTF-8");
    EXPECT_EQ(tools::ChosenLanguage(std::nullopt), Language::English) << "the locale, nothing remembered";
    tools::RememberLanguage(Language::Russian);
    EXPECT_EQ(tools::ChosenLanguage(std::nullopt), Language::Russian) << "the remembered choice over the locale";
    EXPECT_EQ(tools::ChosenLanguage(Language::English), Language::English) << "--lang over both";
    // Names are matched without regard to case; an unknown name such as "de" gives no language.
    EXPECT_EQ(tools::LanguageNamed(QStringLiteral("EN")), Language::English);
    EXPECT_FALSE(tools::LanguageNamed(QStringLiteral("de")));
}

// Runs the built configurator as its own process against the simulator, so the files are those the
// real program writes. With English, the files take the English page names and none takes a
// Russian one.
TEST(Language, TheEnglishScreenshotsNameTheEnglishPages) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    TempDir dir;
    const QString shots = QString::fromStdString((dir / "shots").string());
    QProcess run;
    run.start(QStringLiteral(Z51_CONFIGURATOR_PATH),
              {"--lang", "en", "--port", QString::fromStdString(sim.link()), "--screenshots", shots});
    // -1 waits with no timeout.
    ASSERT_TRUE(run.waitForFinished(-1));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QStringList files = QDir(shots).entryList(QDir::Files);
    for (const char* page : {"Connection.png", "Update.png", "Timers.png", "Events.png"}) {
        EXPECT_TRUE(files.contains(QString::fromLatin1(page))) << page << " in " << files.join(", ").toStdString();
    }
    EXPECT_FALSE(files.contains(QStringLiteral("Связь.png")));

    // The same QProcess is started again once the previous run has finished. An unknown language
    // does not stop --help, but with --screenshots the run exits with 2 and names the bad option
    // on standard error.
    run.start(QStringLiteral(Z51_CONFIGURATOR_PATH), {"--lang", "de", "--help"});
    ASSERT_TRUE(run.waitForFinished(-1));
    EXPECT_EQ(run.exitCode(), 0) << "--help answers whatever --lang says";
    run.start(QStringLiteral(Z51_CONFIGURATOR_PATH), {"--lang", "de", "--screenshots", shots});
    ASSERT_TRUE(run.waitForFinished(-1));
    EXPECT_EQ(run.exitCode(), 2);
    EXPECT_TRUE(run.readAllStandardError().contains("--lang de"));
}

// The port does not exist, so the window starts without a tracker; the guide opens from whichever
// page is chosen.
TEST(Guide, F1OpensThePagesSectionAndAboutNamesTheLicence) {
    ScriptedDialogs dialogs;
    device::MemoryPortStore store("/dev/z51-no-such-port");
    app::DeviceThread device(DeviceOn(store));
    settings::SettingsImage settings = settings::ZeroImage();
    app::MainWindow window(device, dialogs, settings, {QStringLiteral("ORTEX Z51"), QStringLiteral("000.009")});
    ASSERT_EQ(window.guideAction->shortcut(), QKeySequence(QKeySequence::HelpContents));
    const struct {
        const char* node;
        const char* section;
    } cases[] = {{"ORTEX Z51", "index"}, {"Связь", "connection"}, {"Журнал", "log"},
                 {"Таймеры", "grids"},   {"События", "rules"},    {"Обновление", "firmware"}};
    for (const auto& c : cases) {
        // Chooses the node by its shown text; the last match becomes current.
        for (QTreeWidgetItemIterator it(window.Tree()); *it; ++it) {
            if ((*it)->text(0) == QString::fromUtf8(c.node)) window.Tree()->setCurrentItem(*it);
        }
        // F1 on each page must open the guide at that page's section, and the section must have
        // text.
        window.guideAction->trigger();
        ASSERT_NE(window.Guide(), nullptr);
        EXPECT_EQ(window.Guide()->Section(), QString::fromLatin1(c.section)) << c.node;
        EXPECT_FALSE(window.Guide()->browser->toPlainText().isEmpty()) << c.node;
    }
    window.aboutAction->trigger();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_TRUE(dialogs.shown.back().text.contains(QStringLiteral("Apache License 2.0")));
    // qVersion gives the Qt version the program runs with, and the About text must name it.
    EXPECT_TRUE(dialogs.shown.back().text.contains(QString::fromLatin1(qVersion())));
}

// Both languages have the same sections, and every link and picture of
// every section leads to a file of the guide.
TEST(Guide, BothLanguagesHaveEverySectionAndEveryLinkLeadsSomewhere) {
    // Reads the guide's Markdown sections from the ru and en resource folders, sorted by name so
    // the two lists compare section by section.
    QStringList sections[2];
    const char* languages[2] = {"ru", "en"};
    for (int l = 0; l < 2; ++l) {
        const QDir folder(QStringLiteral(":/guide/") + QString::fromLatin1(languages[l]));
        sections[l] = folder.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
        for (const QString& section : sections[l]) {
            QFile file(folder.filePath(section));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << section.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            // Captures the target of a Markdown link or picture, "](target)", whose target has no
            // ')' or '#'. Targets starting with "http" are skipped; every other target must be a
            // file in the section's folder.
            static const QRegularExpression link(QStringLiteral("\\]\\(([^)#]+)\\)"));
            for (auto it = link.globalMatch(text); it.hasNext();) {
                const QString target = it.next().captured(1);
                if (target.startsWith(QStringLiteral("http"))) continue;
                EXPECT_TRUE(QFile::exists(folder.filePath(target)))
                    << languages[l] << "/" << section.toStdString() << " -> " << target.toStdString();
            }
        }
    }
    // Equal lists mean each section exists in both languages under the same file name, and at
    // least 12 sections must be there.
    EXPECT_EQ(sections[0], sections[1]);
    EXPECT_GE(sections[0].size(), 12);
}

}  // namespace
}  // namespace z51::testing

// Lists the Russian interface texts the English window still shows; a
// finding names the view and the text.
namespace z51::testing {
namespace {

// The code list's groups and descriptions of events and actions are data,
// shown as the code list has them; the language menu names each language
// in its own words.
std::set<QString> RussianData() {
    // The Russian texts the English window may show: the language menu's own names, and every
    // group name and description from the event and action catalogues.
    std::set<QString> data{QStringLiteral("Русский"), QStringLiteral("Язык / Language")};
    const rules::Catalogue* catalogues[] = {&rules::Events(), &rules::Actions()};
    for (const rules::Catalogue* catalogue : catalogues) {
        for (int g = 0; g < catalogue->GroupCount(); ++g) data.insert(QString::fromStdString(catalogue->GroupName(g)));
        for (const rules::CatalogueEntry& e : catalogue->Entries()) data.insert(QString::fromStdString(e.description));
    }
    return data;
}

// With the English translation installed, walks every view of a loaded window and collects each
// Russian text not in RussianData as "view | text". The set keeps the findings sorted and lists
// each once.
TEST(Language, TheEnglishWindowShowsNoRussianInterfaceText) {
    const std::set<QString> data = RussianData();
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/z51_en.qm")));
    QCoreApplication::installTranslator(&english);
    std::set<std::string> found;
    {
        LoadedWindow loaded;
        ASSERT_TRUE(loaded.loaded);
        app::MainWindow& window = loaded.window;
        app::ForEachView(window, [&](const QString& name, QWidget& view) {
            std::set<std::string> here;
            RussianTexts(view, here, data);
            for (const std::string& text : here) found.insert(name.toStdString() + " | " + text);
            return true;
        });
    }
    // Removing the translator keeps later tests in this process from getting English texts.
    QCoreApplication::removeTranslator(&english);
    std::string list;
    for (const std::string& f : found) list += f + "\n";
    EXPECT_TRUE(found.empty()) << found.size() << " Russian texts:\n" << list;
}

// The headless run's own words for the questions it cannot ask.
TEST(Language, TheScreenshotRunSaysItsOwnWordsInEnglish) {
    // StderrDialogs writes to std::cerr, so its stream buffer is swapped for a string stream. It
    // is swapped back before the check, so a failure message goes to the real standard error.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/z51_en.qm")));
    QCoreApplication::installTranslator(&english);
    std::ostringstream said;
    std::streambuf* const before = std::cerr.rdbuf(said.rdbuf());
    app::StderrDialogs dialogs;
    dialogs.Error(QStringLiteral("x"));
    dialogs.Ask(QStringLiteral("Question"), QStringLiteral("y?"), app::Buttons::YesNo, app::DefaultAnswer::Proceed);
    dialogs.OpenFile(QStringLiteral("*.txt"), {});
    std::cerr.rdbuf(before);
    QCoreApplication::removeTranslator(&english);
    // Each call gives one line in English, prefixed with the program name.
    EXPECT_EQ(said.str(),
              "z51-configurator: Error: x\n"
              "z51-configurator: Question: y? (no answer: \"no\")\n"
              "z51-configurator: Open file: *.txt\n");
}

}  // namespace
}  // namespace z51::testing
