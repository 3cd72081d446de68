// The production line in the window: the serial setup serves simulated
// trackers plugged into a folder of ports, lists each one done, and hands
// its record to the window's journal; the journal dialog lists the records
// with its filter; a settings write from the window is journaled with its
// backup.

#include "app/JournalDialog.h"
#include "app/MainWindow.h"
#include "app/StationDialog.h"
#include "journal/Journal.h"
#include "settings/temp_dir.h"
#include "support/device_pages.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"
#include "ui/JournalThread.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace z51::testing {
namespace {

TEST(StationDialog, ServesPluggedTrackersAndJournalsEach) {
    TempDir ports;
    // The simulators below create their ports in this folder, where the station looks for plugged
    // trackers; the variable is removed at the end of the test.
    setenv("Z51_PORTS_DIR", ports.path().c_str(), 1);
    TempDir dir;
    // A settings file with one line; the second simulator alters that same value, so its check
    // fails.
    std::ofstream(dir / "fleet.txt") << "AccesPointName=fleet\n";
    ScriptedDialogs dialogs;
    app::JournalThread journal(std::string{});  // no shared server
    app::StationDialog station(dialogs, &journal);
    station.onStartClicked();
    EXPECT_FALSE(station.Running()) << "no settings file chosen";
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Выберите файл настроек.");

    station.settingsFileEdit->setText(QString::fromStdString((dir / "fleet.txt").string()));
    station.firmwareCheck->setChecked(true);
    // With a file chosen, the run starts, and Start stays disabled while it runs.
    station.onStartClicked();
    ASSERT_TRUE(station.Running());
    EXPECT_FALSE(station.startButton->isEnabled());
    SimProcess first((ports / "ttyACM0").string(), {"--id", "51000201"});
    SimProcess second((ports / "ttyACM1").string(), {"--id", "51000202", "--alter", "AccesPointName=other"});
    ASSERT_TRUE(first.ready() && second.ready());
    // Waits until both trackers are listed; each is served on its own, so the order of the rows is
    // not fixed.
    SpinUntil([&] { return station.trackersTable->rowCount() == 2; });
    station.onStopClicked();
    SpinUntil([&] { return !station.Running(); });
    EXPECT_EQ(station.stateLabel->text(), "Завершено. Трекеров: 2, с ошибкой: 1");
    QStringList results;
    for (int row = 0; row < 2; ++row) results << station.trackersTable->item(row, 3)->text();
    // Sorting makes the comparison independent of which tracker finished first.
    results.sort();
    EXPECT_EQ(results, (QStringList{"Готово: отключите трекер 51000201", "Трекер хранит не то, что записано (1)"}));

    // Flushes the records to the local file before the dialog reads it.
    journal.Flush();
    // The id box filters the records as it is typed into, with no separate call.
    app::JournalDialog list(dialogs, &journal, journal::Journal::DefaultLocalFile());
    list.idEdit->setText("51000201");
    EXPECT_EQ(list.recordsTable->rowCount(), 1);
    EXPECT_EQ(list.countLabel->text(), "Записей: 1, не отправлено на сервер: 0");
    list.idEdit->setText("51000202");
    ASSERT_EQ(list.recordsTable->rowCount(), 1);
    EXPECT_EQ(list.recordsTable->item(0, 1)->text(), "51000202");
    EXPECT_EQ(list.recordsTable->item(0, 2)->text(), "Серийная настройка");
    EXPECT_EQ(list.recordsTable->item(0, 5)->text(), "000.009") << "updated on the way";
    list.idEdit->clear();
    list.sinceCheck->setChecked(true);
    // A start date of tomorrow leaves out every record written today.
    list.sinceEdit->setDate(QDate::currentDate().addDays(1));
    EXPECT_EQ(list.recordsTable->rowCount(), 0) << "nothing from tomorrow on";

    // The operation is the dialog's own word, in the program's language; the
    // result is kept as it was said.
    QTranslator english;
    // The operation column is translated when shown, while the stored result text stays as it was
    // written.
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/z51_en.qm")));
    QCoreApplication::installTranslator(&english);
    app::JournalDialog englishList(dialogs, &journal, journal::Journal::DefaultLocalFile());
    englishList.idEdit->setText("51000202");
    ASSERT_EQ(englishList.recordsTable->rowCount(), 1);
    EXPECT_EQ(englishList.recordsTable->item(0, 2)->text(), "Serial setup");
    // Removing the translator and the variable keeps later tests in Russian and off this ports
    // folder.
    QCoreApplication::removeTranslator(&english);
    unsetenv("Z51_PORTS_DIR");
}

TEST(JournalDialog, RefusesAServerAddressThatIsNone) {
    ScriptedDialogs dialogs;
    TempDir dir;
    // No journal thread is passed; only the address check is tested.
    app::JournalDialog list(dialogs, nullptr, dir / "journal.sqlite");
    // An address with any scheme but postgresql is refused with an error naming the expected
    // scheme.
    list.serverEdit->setText("mysql://somewhere");
    list.onSaveServerClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "error");
    EXPECT_TRUE(dialogs.shown[0].text.contains("postgresql://")) << dialogs.shown[0].text.toStdString();
}

TEST(WindowJournal, KeepsTheWindowsSettingsWriteWithItsBackup) {
    SimProcess sim({"--id", "51000303"});
    ASSERT_TRUE(sim.ready());
    ScriptedDialogs dialogs;
    device::MemoryPortStore store(sim.link());
    app::DeviceThread device(DeviceOn(store));
    app::JournalThread journal(std::string{});
    device.SetJournal(&journal);
    settings::SettingsImage settings = settings::ZeroImage();
    app::MainWindow form(device, dialogs, settings, {QStringLiteral("ORTEX Z51"), QStringLiteral("000.009")});
    // Each scripted answer confirms one question: the first the load, the second the write.
    dialogs.answers = {true};  // load
    ASSERT_TRUE(form.LoadFromDevice());
    dialogs.answers = {true};  // write
    form.onWriteToTrackerTriggered();
    // The write runs on the device thread; waiting for it to finish makes sure its record has
    // reached the journal before the flush.
    device.WaitIdle();
    journal.Flush();
    journal::Journal read(journal::Journal::DefaultLocalFile(), std::nullopt);
    // Filters by tracker id alone; the empty text filters nothing.
    const auto records = read.List({51000303, ""});
    ASSERT_EQ(records.size(), 1u);
    const tools::JournalRecord& r = records[0].record;
    EXPECT_EQ(r.operation, tools::JournalOperation::SettingsWrite);
    EXPECT_EQ(r.trackerId, 51000303u);
    EXPECT_EQ(r.port, sim.link());
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.result, "Настройки записаны и проверены.");
    // A SHA-256 digest written in hex takes 64 characters.
    EXPECT_EQ(r.settingsSha256.size(), 64u);
    // The write keeps a backup of the tracker's previous settings on disk, and the record points
    // to it.
    EXPECT_TRUE(std::filesystem::exists(r.backupPath)) << r.backupPath;
}

}  // namespace
}  // namespace z51::testing
