// The log as a table, a map and charts: the table's filters, search, sort
// and "go to time"; the map's line broken at gaps and lost fixes, with
// positions without a fix left out, a click selecting the record in the
// table; the charts following the records; all three filled as a read from
// the simulator goes on.

#include "pages/LogChartsView.h"
#include "pages/LogEntryModel.h"
#include "pages/LogPage.h"
#include "pages/LogTableView.h"
#include "pages/TrackMapView.h"
#include "settings/temp_dir.h"
#include "support/device_pages.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <tuple>

namespace z51::testing {
namespace {

using pages::LogEntryModel;
using tools::LogEntry;
using tools::LogKind;

constexpr std::int64_t kTime = 1714550400;

std::string ReadSvg(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A left click at a point of the widget, as the mouse makes it.
void Click(QWidget* widget, QPointF at) {
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

LogEntry Fix(std::uint32_t index, std::int64_t time, double lat, double lon, double speed = 40) {
    LogEntry e;
    e.index = index;
    e.utcSeconds = time;
    e.kind = LogKind::Gps;
    e.hasPosition = e.validFix = true;
    e.lat = lat;
    e.lon = lon;
    e.speedKmh = speed;
    return e;
}

// A drive north with a 12-minute gap and a lost fix: three parts of line.
std::vector<LogEntry> Drive() {
    std::vector<LogEntry> d{Fix(1, kTime, 55.00, 37.0), Fix(2, kTime + 60, 55.01, 37.0, 95),
                            Fix(3, kTime + 780, 55.02, 37.0), Fix(4, kTime + 840, 55.03, 37.0)};
    LogEntry lost = Fix(5, kTime + 900, 0, 0, 0);
    lost.validFix = false;
    d.push_back(lost);
    d.push_back(Fix(6, kTime + 960, 55.04, 37.0));
    LogEntry event;
    event.index = 7;
    event.utcSeconds = kTime + 970;
    event.kind = LogKind::Event;
    event.eventCode = 512;
    event.eventName = "Зажигание включено";
    d.push_back(event);
    return d;
}

TEST(LogViews, TableFiltersSearchesAndGoesToATime) {
    LogEntryModel model;
    pages::LogTableView view(model);
    // The rests of the lines run backwards: "rest 6" ... "rest 0".
    std::vector<LogEntry> drive = Drive();
    for (std::size_t i = 0; i < drive.size(); ++i) drive[i].rest = "rest " + std::to_string(drive.size() - 1 - i);
    model.Append(drive);
    EXPECT_EQ(view.filter->rowCount(), 7);
    view.kindBox->setCurrentIndex(view.kindBox->findText("EVENT"));
    EXPECT_EQ(view.filter->rowCount(), 1);
    view.kindBox->setCurrentIndex(0);
    view.eventBox->setCurrentIndex(1);
    EXPECT_EQ(view.filter->rowCount(), 1) << "only the record with an event";
    view.eventBox->setCurrentIndex(0);
    view.searchEdit->setText("зажигание");
    EXPECT_EQ(view.filter->rowCount(), 1) << "the search ignores case";
    view.searchEdit->setText("REST 5");
    ASSERT_EQ(view.filter->rowCount(), 1) << "the search reaches the rest of the line";
    EXPECT_EQ(view.filter->index(0, LogEntryModel::Index).data().toString(), "2");
    view.searchEdit->clear();

    view.table->sortByColumn(LogEntryModel::Speed, Qt::DescendingOrder);
    EXPECT_EQ(view.filter->index(0, LogEntryModel::Index).data().toString(), "2") << "sorted by speed as a number";
    view.table->sortByColumn(LogEntryModel::Rest, Qt::AscendingOrder);
    for (int r = 0; r < view.filter->rowCount(); ++r) {
        EXPECT_EQ(view.filter->index(r, LogEntryModel::Rest).data().toString(), QStringLiteral("rest %1").arg(r));
    }
    // Records that come while the table is sorted so take their places
    // (an equal text after the earlier record's).
    std::vector<LogEntry> more{Fix(8, kTime + 1000, 55.05, 37.0), Fix(9, kTime + 1060, 55.06, 37.0)};
    more[0].rest = "rest 3b";
    more[1].rest = "rest 0";
    model.Append(more);
    QStringList sorted, indexes;
    for (int r = 0; r < view.filter->rowCount(); ++r) {
        sorted << view.filter->index(r, LogEntryModel::Rest).data().toString();
        indexes << view.filter->index(r, LogEntryModel::Index).data().toString();
    }
    EXPECT_EQ(sorted,
              QStringList({"rest 0", "rest 0", "rest 1", "rest 2", "rest 3", "rest 3b", "rest 4", "rest 5", "rest 6"}));
    EXPECT_EQ(indexes.mid(0, 2), QStringList({"7", "9"}));
    view.table->sortByColumn(LogEntryModel::Index, Qt::AscendingOrder);

    // A search outlives a new read: the new records are searched anew.
    view.searchEdit->setText("rest 5");
    EXPECT_EQ(view.filter->rowCount(), 1);
    model.Clear();
    std::vector<LogEntry> other = Drive();
    for (LogEntry& e : other) e.rest = "other";
    model.Append(other);
    EXPECT_EQ(view.filter->rowCount(), 0);
    view.searchEdit->clear();
    model.Clear();
    model.Append(drive);

    int selected = -1;
    QObject::connect(&view, &pages::LogTableView::EntrySelected, [&](int row) { selected = row; });
    EXPECT_TRUE(view.GoToTime(kTime + 700));
    EXPECT_EQ(selected, 2) << "the first record at or after the time";
    EXPECT_FALSE(view.GoToTime(kTime + 5000));
}

// A long log is searched a few thousand rows at a time: the rows shown
// change once the search is done, and a new search ends the one under way.
TEST(LogViews, ALongLogIsSearchedInSteps) {
    LogEntryModel model;
    pages::LogTableView view(model);
    std::vector<LogEntry> log;
    for (std::uint32_t i = 0; i < 12000; ++i) {
        LogEntry e = Fix(i, kTime + i, 55.0, 37.0);
        e.rest = 'r' + std::to_string(i);
        log.push_back(e);
    }
    model.Append(log);
    view.filter->SetSearch("r1199");
    view.filter->SetSearch("r1198");  // typed on
    EXPECT_TRUE(view.filter->Searching());
    EXPECT_EQ(view.filter->rowCount(), 12000) << "the rows shown wait for the search";
    while (view.filter->Searching()) Spin(1);
    EXPECT_EQ(view.filter->rowCount(), 11) << "r1198 and r11980 to r11989";
    view.filter->SetSearch(QString());
    EXPECT_EQ(view.filter->rowCount(), 12000);
}

TEST(LogViews, MapBreaksTheLineAndSelectsByClick) {
    LogEntryModel model;
    pages::TrackMapView map(model);
    map.resize(600, 400);
    model.Append(Drive());
    map.FitTrack();
    EXPECT_EQ(map.Segments(), 3) << "a gap of more than 10 minutes and a lost fix break the line";
    const QPointF second = map.ToWidget(pages::TrackMapView::Project(55.01, 37.0));
    EXPECT_EQ(map.EntryAt(second), 1);
    EXPECT_EQ(map.EntryAt(map.ToWidget(pages::TrackMapView::Project(0, 0))), -1) << "no fix, not drawn";
    // Where the fix was lost: marked at the last fix before it, and a click
    // there selects the first record without a fix.
    const auto losses = map.FixLosses();
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_EQ(losses[0], map.ToWidget(pages::TrackMapView::Project(55.03, 37.0)));
    EXPECT_EQ(map.EntryAt(losses[0]), 4);
    for (const LogEntry& e : Drive()) {
        if (!e.validFix) continue;
        EXPECT_TRUE(map.rect().contains(map.ToWidget(pages::TrackMapView::Project(e.lat, e.lon)).toPoint()))
            << "the whole track is in view";
    }
    int selected = -1;
    QObject::connect(&map, &pages::TrackMapView::EntrySelected, [&](int row) { selected = row; });
    Click(&map, second);
    EXPECT_EQ(selected, 1);
    EXPECT_GT(map.MetresPerPixel(), 0);
}

TEST(LogViews, ChartsFollowTheFixes) {
    LogEntryModel model;
    pages::LogChartsView charts(model);
    model.Append(Drive());
    charts.ShowEntry(1);
    EXPECT_EQ(charts.speed->count(), 5) << "the valid fixes";
    ASSERT_EQ(charts.cursor->count(), 2);
    EXPECT_EQ(charts.cursor->at(0).x(), static_cast<double>(kTime + 60) * 1000);
    model.Clear();
    charts.ShowEntry(-1);
    EXPECT_EQ(charts.speed->count(), 0);
    EXPECT_EQ(charts.cursor->count(), 0);
}

// A log page that has read the simulator's log of `records` records.
struct ReadPage {
    explicit ReadPage(const char* records)
        : sim({"--log-records", records}),
          store(sim.link()),
          device(DeviceOn(store)),
          settings(settings::ZeroImage()),
          page(nullptr, app::PageContext{settings, dialogs, &device}) {
        page.resize(800, 600);
        page.readButton->click();
        device.WaitIdle();
        QCoreApplication::processEvents();
    }
    SimProcess sim;
    ScriptedDialogs dialogs;
    device::MemoryPortStore store;
    app::DeviceThread device;
    settings::SettingsImage settings;
    pages::LogPage page;
};

TEST(LogViews, AReadFillsEveryViewAndAClickOnTheMapSelectsTheRow) {
    ReadPage read("80");
    pages::LogPage& page = read.page;
    const auto& entries = page.entries->Rows();
    ASSERT_EQ(entries.size(), 70u) << "every record with a line";
    EXPECT_EQ(page.tableView->filter->rowCount(), 70);
    page.mapView->resize(600, 400);
    page.mapView->FitTrack();
    EXPECT_EQ(page.mapView->Segments(), 1);
    page.ShowSummary();
    // Records are what the tracker holds, those without a line too.
    EXPECT_TRUE(page.summaryLabel->text().startsWith("Записей: 80,")) << page.summaryLabel->text().toStdString();
    EXPECT_EQ(page.summaryLabel->toolTip(), "GPS 20, FULL 10, SENSORS 20, EVENT 10, состояний 10, прочих 10");
    EXPECT_TRUE(page.summaryLabel->text().contains(" км")) << page.summaryLabel->text().toStdString();
    // A click on a position of the map selects its row in the table.
    const auto fix =
        std::find_if(entries.begin() + 20, entries.end(), [](const pages::LogRow& e) { return e.validFix; });
    ASSERT_NE(fix, entries.end());
    const int row = static_cast<int>(fix - entries.begin());
    const QPointF at = page.mapView->ToWidget(pages::TrackMapView::Project(fix->lat, fix->lon));
    Click(page.mapView, at);
    const QModelIndex current = page.tableView->table->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(page.tableView->filter->mapToSource(current).row(), page.mapView->Selected());
    EXPECT_NEAR(page.mapView->Selected(), row, 2) << "the nearest drawn position";
}

// A log saved by the page opens again in every view; a file that is not
// there is named and changes nothing.
TEST(LogViews, ASavedLogOpensInEveryView) {
    ReadPage read200("200");
    pages::LogPage& page = read200.page;
    ScriptedDialogs& dialogs = read200.dialogs;
    settings::SettingsImage& settings = read200.settings;
    TempDir dir;
    const QString file = QString::fromStdString((dir / "log.txt").string());
    dialogs.texts = {file};
    page.onSaveClicked();
    const std::size_t read = page.entries->Rows().size();

    pages::LogPage other(nullptr, app::PageContext{settings, dialogs, nullptr});
    other.resize(800, 600);
    dialogs.texts = {file};
    other.onOpenFileClicked();
    EXPECT_EQ(other.ViewLines(), page.ViewLines());
    EXPECT_EQ(other.entries->Rows().size(), read) << "the dump texts are read back too";
    // The same figures as the tracker's, but for the speeds the lines lack.
    const tools::LogStats tracker = page.entries->Stats(), text = other.entries->Stats();
    EXPECT_EQ(text.records, 200u);
    EXPECT_EQ(
        std::tuple(text.records, text.states, text.other, text.fixes, text.firstTime, text.gapFrom),
        std::tuple(tracker.records, tracker.states, tracker.other, tracker.fixes, tracker.firstTime, tracker.gapFrom));
    page.ShowSummary();
    other.ShowSummary();
    const QString summary = page.summaryLabel->text();
    EXPECT_EQ(other.summaryLabel->text().left(summary.indexOf("наибольшая")),
              summary.left(summary.indexOf("наибольшая")));
    EXPECT_TRUE(other.summaryLabel->text().contains("наибольшая скорость неизвестна"))
        << other.summaryLabel->text().toStdString();
    other.mapView->resize(600, 400);
    other.mapView->FitTrack();
    EXPECT_EQ(other.mapView->Segments(), page.mapView->Segments());
    EXPECT_GE(other.mapView->Segments(), 2) << "the tunnel and the pause break the line";

    // The map saved as a picture, PNG and SVG.
    for (const char* name : {"track.png", "track.svg"}) {
        dialogs.texts = {QString::fromStdString((dir / name).string())};
        other.onSaveImageClicked();
        EXPECT_GT(std::filesystem::file_size(dir / name), 100u) << name;
    }
    EXPECT_NE(ReadSvg(dir / "track.svg").find("<svg"), std::string::npos);

    const auto before = other.ViewLines();
    dialogs.texts = {QString::fromStdString((dir / "none.txt").string())};
    other.onOpenFileClicked();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().kind, "error");
    EXPECT_TRUE(dialogs.shown.back().text.contains("none.txt"));
    EXPECT_EQ(other.ViewLines(), before);
}

}  // namespace
}  // namespace z51::testing
