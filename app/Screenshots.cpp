/*
 * Walks the main window through every view a user can reach and hands each one, with a display
 * name, to a visitor; SaveScreenshots uses it to save each as a PNG named after the view.
 * ForEachView selects each tree page, reads the first log page and visits its table, map and chart
 * tabs, steps the quick setup wizard through its pages, then builds each dialog in turn on the
 * window's current settings or on sample data. Every visit runs even after one fails; the result
 * is true only if all visits returned true.
 */
#include "app/Screenshots.h"

#include "app/DifferencesDialog.h"
#include "app/HelpWindow.h"
#include "app/HistoryDialog.h"
#include "app/JournalDialog.h"
#include "app/MainWindow.h"
#include "app/QuickSetupWizard.h"
#include "app/StationDialog.h"
#include "journal/Journal.h"
#include "pages/IgnitionRuleDialog.h"
#include "pages/LogPage.h"
#include "pages/MessageTagsDialog.h"
#include "pages/RuleEditDialog.h"
#include "pages/TrackMapView.h"
#include "platform/QtPath.h"
#include "rules/Catalogue.h"
#include "settings/SettingsDiff.h"
#include "ui/StderrDialogs.h"
#include "ui/TextCodec.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace z51::app {

namespace {

// The code whose description is the longest: the rule editor is shown with
// the most text its description boxes can get.
std::int16_t LongestDescribed(const rules::Catalogue& catalogue) {
    // Stays -1 when the catalogue is empty or every description is empty; with equal lengths the
    // first entry wins, since the comparison is strict.
    std::int16_t code = -1;
    std::size_t longest = 0;
    for (const rules::CatalogueEntry& entry : catalogue.Entries()) {
        if (entry.description.size() > longest) {
            longest = entry.description.size();
            code = entry.code;
        }
    }
    return code;
}

// Shows a dialog without running it modally, lets it lay out, visits it.
bool VisitDialog(QWidget& dialog, const QString& name, const std::function<bool(const QString&, QWidget&)>& visit) {
    dialog.show();
    // Lets the dialog lay out and paint before the visitor grabs it.
    QApplication::processEvents();
    const bool ok = visit(name, dialog);
    dialog.hide();
    return ok;
}

// Three trackers as a bench journals them: two done, one that stores a
// value its own way.
std::vector<tools::JournalRecord> SampleJournal() {
    std::vector<tools::JournalRecord> records;
    for (int n = 0; n < 3; ++n) {
        tools::JournalRecord r;
        // Records 0, 1 and 2 get minutes 00, 02 and 04, ports ttyACM0 to ttyACM2 and tracker ids
        // 51000121 to 51000123.
        r.utcTime = "2026-12-13T09:0" + std::to_string(n * 2) + ":15Z";
        r.station = "bench-1";
        r.user = "installer";
        r.port = "/dev/ttyACM" + std::to_string(n);
        r.operation = tools::JournalOperation::Station;
        r.trackerId = 51000121 + n;
        r.versionBefore = "000.008";
        r.versionAfter = "000.009";
        r.settingsFile = "/home/user/fleet.txt";
        r.settingsSha256 = "3f9a0c1e5b7d2468ace0f1b3d5c7e9a1b2c3d4e5f60718293a4b5c6d7e8f9012";
        // Only the third record fails, and only it carries a difference line.
        r.ok = n != 2;
        r.result = n != 2 ? "Готово: отключите трекер " + std::to_string(51000121 + n)
                          : std::string("Трекер хранит не то, что записано (1)");
        if (n == 2) r.differences = "ServerPort (порт сервера): \"7000\" -> \"1\"\n";
        r.seconds = 41.5 + n;
        r.backupPath = "/home/user/.local/share/z51-configurator/backups/z51-" + std::to_string(51000121 + n) +
                       "-20261213-090015Z.txt";
        records.push_back(r);
    }
    return records;
}

// The dialogs a screenshot's view never needs.
Dialogs& NoDialogs() {
    // One shared instance for every dialog that needs a Dialogs object here.
    static StderrDialogs dialogs;
    return dialogs;
}

}  // namespace

bool ForEachView(MainWindow& window, const std::function<bool(const QString& name, QWidget& view)>& visit) {
    bool ok = true;
    // Each tree item is visited with the whole window, so the grab includes the tree and the
    // selected page.
    for (QTreeWidgetItemIterator it(window.Tree()); *it; ++it) {
        window.Tree()->setCurrentItem(*it);
        QApplication::processEvents();
        // The visit is called first so a failure earlier does not skip it.
        ok = visit((*it)->text(0), window) && ok;
    }
    // The log read in full, then its table, map and charts.
    for (QTreeWidgetItemIterator it(window.Tree()); *it; ++it) {
        window.Tree()->setCurrentItem(*it);
        auto* log = dynamic_cast<pages::LogPage*>(window.CurrentPage());
        if (!log) continue;
        log->onReadClicked();
        // Blocks until the log read started just above has finished, so the tabs show the data
        // read.
        window.Device().WaitIdle();
        QApplication::processEvents();
        log->ShowSummary();
        // Named "Журнал - таблица" and so on, in the program's language.
        for (int tab = 1; tab <= 3; ++tab) {
            log->viewTabs->setCurrentIndex(tab);
            // Tab 2 is the map, fitted to the track before it is visited.
            if (tab == 2) log->mapView->FitTrack();
            QApplication::processEvents();
            ok = visit((*it)->text(0) + QStringLiteral(" - ") + log->viewTabs->tabText(tab).toLower(), window) && ok;
        }
        log->viewTabs->setCurrentIndex(0);
        // Only the first log page in the tree is read and visited this way.
        break;
    }
    // The quick setup wizard's four pages, without clicking through them.
    QuickSetupWizard* wizard = window.Wizard();
    wizard->show();
    for (int page = 0; page < wizard->wizardPages->count(); ++page) {
        // Pages are shown directly by index; names count from 1, so page 0 is named "%1" with 1.
        wizard->ShowPage(page);
        QApplication::processEvents();
        ok = visit(QCoreApplication::translate("z51::app::Screenshots", "Мастер начальной настройки %1").arg(page + 1),
                   *wizard) &&
             ok;
    }
    wizard->hide();

    // The dialogs, as the window opens them, on the settings it holds.
    settings::SettingsImage& shown = window.Settings();
    {
        pages::RuleEditDialog editor(window.WindowDialogs(), &window);
        editor.settings = &shown;
        // Chosen so the editor's description boxes show their longest text.
        editor.eventCode = LongestDescribed(rules::Events());
        editor.actionCode = LongestDescribed(rules::Actions());
        editor.modeMask = 1;
        ok = VisitDialog(editor, QCoreApplication::translate("z51::app::Screenshots", "Редактор правила"), visit) && ok;
    }
    {
        pages::IgnitionRuleDialog ignition(&window);
        ok = VisitDialog(ignition, QCoreApplication::translate("z51::app::Screenshots", "Мастер подключения зажигания"),
                         visit) &&
             ok;
    }
    {
        pages::MessageTagsDialog tags(&window);
        ok = VisitDialog(tags, QCoreApplication::translate("z51::app::Screenshots", "Список тегов"), visit) && ok;
    }
    {
        HistoryDialog history(&window);
        ok = VisitDialog(history, QCoreApplication::translate("z51::app::Screenshots", "История изменений программы"),
                         visit) &&
             ok;
    }
    {
        // The comparison with a file that differs in a few variables.
        settings::SettingsImage file = shown;
        // Three changes on a copy give the comparison dialog a volume, a timer period and an SMS
        // text that differ from the window's settings.
        file.SpeakerVolume = static_cast<std::int16_t>(file.SpeakerVolume + 10);
        file.timers[1].period = 600000;
        // The SMS text field holds code page 1251, so the text is converted before it is stored.
        settings::SetFieldText(file.sms[2].text, ToCp1251(QStringLiteral("Тревога: открыта дверь")));
        DifferencesDialog diff(settings::DiffImages(shown, file), QStringLiteral("/home/user/car-42.txt"), {}, &window);
        ok = VisitDialog(diff, QCoreApplication::translate("z51::app::Screenshots", "Сравнение с файлом"), visit) && ok;
    }
    {
        // The journal of a bench that served three trackers, kept apart from
        // the user's own.
        QTemporaryDir folder;
        const auto file = tools::ToPath(folder.filePath(QStringLiteral("journal.sqlite")));
        {
            journal::Journal sample(file, std::nullopt);
            for (const tools::JournalRecord& record : SampleJournal()) sample.Add(record);
        }
        JournalDialog journal(NoDialogs(), nullptr, file, &window);
        ok = VisitDialog(journal, QCoreApplication::translate("z51::app::Screenshots", "Журнал настройки трекеров"),
                         visit) &&
             ok;
    }
    {
        StationDialog station(NoDialogs(), nullptr, &window);
        station.settingsFileEdit->setText(QStringLiteral("/home/user/fleet.txt"));
        station.firmwareCheck->setChecked(true);
        ok = VisitDialog(station, QCoreApplication::translate("z51::app::Screenshots", "Серийная настройка"), visit) &&
             ok;
    }
    {
        HelpWindow guide(&window);
        guide.ShowSection(QStringLiteral("log"));
        ok = VisitDialog(guide, QCoreApplication::translate("z51::app::Screenshots", "Руководство пользователя"),
                         visit) &&
             ok;
    }
    return ok;
}

bool SaveScreenshots(MainWindow& window, const QString& folder) {
    // A failure to create the folder shows up as failed saves, which make the result false.
    QDir().mkpath(folder);
    return ForEachView(window, [&folder](const QString& name, QWidget& view) {
        return view.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    });
}

}  // namespace z51::app
