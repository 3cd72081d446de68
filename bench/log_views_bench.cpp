// The log page with 100 000 records: the simulator's drive turned into
// lines and entries up front, then handed to the page a reply (100 records)
// at a time through the event loop, as the device thread posts them.
// Prints the time of the whole arrival, the time from the last reply to the
// table, map and charts drawn, the map's redraw at three zooms (median of
// 20), and the memory the page took (resident set, above the page before).
// Then the text view alone on a page of its own: the time until it holds
// the 100 000 lines, and the worst stall of the window's thread meanwhile.
//
//   QT_QPA_PLATFORM=offscreen z51_log_views_bench

#include "bench/heartbeat.h"
#include "pages/LogChartsView.h"
#include "pages/LogEntryModel.h"
#include "pages/LogPage.h"
#include "pages/LogTableView.h"
#include "pages/TrackMapView.h"
#include "sim/SimulatedLog.h"
#include "tools/LogEntries.h"
#include "tools/LogLines.h"
#include "ui/StderrDialogs.h"

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>

#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int kRecords = argc > 1 ? std::atoi(argv[1]) : 100000;
    constexpr int kReply = 100;
    const z51::tools::FixedZoneFormatter time(3 * 3600);
    const auto log = z51::sim::MakeLog(kRecords);
    // A reply's lines and entries, made as the device thread makes them.
    const auto makeReply = [&](std::size_t reply, std::vector<std::string>& lines,
                               std::vector<z51::tools::LogEntry>& entries) {
        for (std::size_t i = reply * kReply; i < (reply + 1) * kReply && i < log.size(); ++i) {
            const auto line = z51::tools::FormatLogRecord(log[i], time);
            if (line) lines.push_back(*line);
            if (auto e = z51::tools::LogEntryOf(log[i], line.value_or(""))) entries.push_back(std::move(*e));
        }
    };
    const std::size_t replies = log.size() / kReply;
    z51::app::StderrDialogs dialogs;
    z51::settings::SettingsImage settings = z51::settings::ZeroImage();
    const double before = ResidentMb();
    z51::pages::LogPage page(nullptr, z51::app::PageContext{settings, dialogs, nullptr});
    page.resize(800, 600);
    page.show();
    QApplication::processEvents();
    malloc_trim(0);
    const double empty = ResidentMb();

    QElapsedTimer wall;
    z51::bench::Heartbeat heartbeat;
    qint64 makingNs = 0;  // the device thread's part, not the window's
    heartbeat.Start();
    wall.start();
    z51::bench::PostReplies(replies, [&](std::size_t reply) {
        QElapsedTimer making;
        making.start();
        std::vector<std::string> lines;
        std::vector<z51::tools::LogEntry> entries;
        makeReply(reply, lines, entries);
        makingNs += making.nsecsElapsed();
        page.AppendLines(lines);
        page.entries->Append(std::move(entries));
    });
    while (!page.ViewCaughtUp()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double arrival = static_cast<double>(wall.nsecsElapsed() - makingNs) / 1e9;
    const double arrivalStall = heartbeat.Stop();

    // From the last reply to every view drawn.
    QElapsedTimer ready;
    ready.start();
    QApplication::processEvents();
    page.viewTabs->setCurrentIndex(1);
    page.tableView->table->viewport()->grab();
    page.viewTabs->setCurrentIndex(2);
    page.mapView->FitTrack();
    page.mapView->grab();
    page.viewTabs->setCurrentIndex(3);
    page.chartsView->view->grab();
    const double readyMs = static_cast<double>(ready.nsecsElapsed()) / 1e6;

    // The table over the packed texts: a sort by the rest of the line and a
    // search through every column.
    page.viewTabs->setCurrentIndex(1);
    QElapsedTimer tableTimer;
    tableTimer.start();
    page.tableView->table->sortByColumn(z51::pages::LogEntryModel::Rest, Qt::AscendingOrder);
    page.tableView->table->viewport()->grab();
    const double sortMs = static_cast<double>(tableTimer.nsecsElapsed()) / 1e6;
    tableTimer.restart();
    page.tableView->filter->SetSearch(QStringLiteral("таймер 1"));  // as the pause in typing sets it
    z51::bench::Heartbeat searchHeartbeat;
    searchHeartbeat.Start();
    while (page.tableView->filter->Searching()) QApplication::processEvents();
    const double searchStall = searchHeartbeat.Stop();
    page.tableView->table->viewport()->grab();
    const double searchMs = static_cast<double>(tableTimer.nsecsElapsed()) / 1e6;
    const int found = page.tableView->filter->rowCount();
    page.tableView->filter->SetSearch(QString());
    page.tableView->table->sortByColumn(z51::pages::LogEntryModel::Index, Qt::AscendingOrder);

    page.viewTabs->setCurrentIndex(2);
    std::printf("100 000 records (%zu entries) arriving a reply at a time, into every view: %.2f s in all\n",
                static_cast<std::size_t>(page.entries->Count()), arrival);
    std::printf("  worst stall of the window's thread meanwhile: %.1f ms\n", arrivalStall);
    std::printf("from the last reply to the table, map and charts drawn: %.0f ms\n", readyMs);
    std::printf(
        "table sorted by the rest of the line: %.0f ms; searched through every column: %.0f ms (%d rows), "
        "worst stall meanwhile %.1f ms\n",
        sortMs, searchMs, found, searchStall);
    for (const double zoom : {1.0, 16.0, 256.0}) {
        page.mapView->FitTrack();
        for (double z = 1; z < zoom; z *= 2) {
            QWheelEvent wheel(QPointF(400, 300), page.mapView->mapToGlobal(QPointF(400, 300)), {}, {0, 463},
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(page.mapView, &wheel);
        }
        std::vector<double> ms;
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer t;
            t.start();
            page.mapView->grab();
            ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
        std::printf("map redraw at %4.0fx the whole track: median %.1f ms\n", zoom, Median(ms));
    }
    malloc_trim(0);
    std::printf("memory: page with 100 000 records %.0f MB above the empty page (empty page %.0f MB above none)\n",
                ResidentMb() - empty, empty - before);

    // The text view alone, as the device thread posts a reply's lines.
    {
        std::vector<std::vector<std::string>> lines(replies);
        for (std::size_t r = 0; r < replies; ++r) {
            std::vector<z51::tools::LogEntry> unused;
            makeReply(r, lines[r], unused);
        }
        z51::pages::LogPage textPage(nullptr, z51::app::PageContext{settings, dialogs, nullptr});
        textPage.resize(800, 600);
        textPage.show();
        QApplication::processEvents();
        heartbeat.Start();
        wall.start();
        z51::bench::PostReplies(lines.size(), [&](std::size_t reply) { textPage.AppendLines(lines[reply]); });
        while (!textPage.ViewCaughtUp()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();  // the last lines painted
        const double seconds = wall.elapsed() / 1000.0;
        std::printf("text view alone: %d lines in %.2f s, worst stall of the window's thread %.1f ms\n",
                    textPage.logView->blockCount(), seconds, heartbeat.Stop());
    }
    return 0;
}
