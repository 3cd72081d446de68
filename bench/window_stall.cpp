// How long the window's thread can stall while it talks to the tracker: a
// 10 ms heartbeat timer on the window's thread records its worst lateness
// while the window (offscreen) loads the settings from a simulator paced at
// 9600 baud, writes them back, and runs a port search over three ports of
// which two are silent. Also prints the time from process start to the
// window shown. Start it through bench/window.sh.

#include "app/MainWindow.h"
#include "bench/heartbeat.h"
#include "bench/sim_launcher.h"
#include "device/Z51Device.h"
#include "pages/LogPage.h"
#include "serial/VcomLink.h"
#include "settings/ValueList.h"
#include "ui/DeviceOperations.h"
#include "ui/DeviceThread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using z51::bench::Heartbeat;
using z51::bench::Sim;

// Seconds since this process started, from /proc (10 ms resolution).
double SecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i == 22) startTicks = std::stoull(field);
    }
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Answers every question with OK; a message ends nothing.
class YesDialogs final : public z51::app::Dialogs {
public:
    void Message(const QString& title, const QString& text) override {
        std::printf("  message: %s: %s\n", title.toUtf8().constData(), text.section('\n', 0, 0).toUtf8().constData());
    }
    bool Ask(const QString&, const QString&, z51::app::Buttons, z51::app::DefaultAnswer) override { return true; }
    int Choose(const QString&, const QString&, const QStringList&, int defaultIndex, int) override {
        return defaultIndex;
    }
    std::optional<QString> InputText(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> OpenFile(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const QString&, const QString&) override { return std::nullopt; }
    void Error(const QString& text) override { std::printf("  error: %s\n", text.toUtf8().constData()); }
};

// Every variable off its default, texts as long as the settings text carries
// them (lines of 49 characters): the largest settings text the tracker
// exchanges (several kilobytes, seconds at 9600 baud).
void FillEveryVariable(z51::settings::SettingsImage& image) {
    z51::settings::PC_OptionManager manager(image);
    z51::settings::AbstractValueList& values = manager.ValueList();
    values.ResetDefaults();
    for (int i = 0; i < values.Count(); ++i) {
        const auto& r = values.Record(i);
        if (r.type == z51::settings::OptionType::String) {
            const std::size_t room = std::min(static_cast<std::size_t>(r.size) - 1, 49 - r.name.size() - 1);
            values.SetFromText(i, std::string(room, static_cast<char>('a' + i % 26)));
        } else {
            values.SetFromText(i, std::to_string(i % 90 + 3));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: z51_window_stall PATH-TO-z51-sim\n");
        return 2;
    }
    const double mainAfter = SecondsSinceProcessStart();
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const double appAfter = SecondsSinceProcessStart();

    Sim tracker(argv[1], {"--baud", "9600"});
    Sim silent1(argv[1], {"--fault", "silence"});
    Sim silent2(argv[1], {"--fault", "silence"});
    z51::device::MemoryPortStore store(tracker.link());
    z51::app::DeviceThread device([&store](z51::device::Reporter& reporter) {
        return std::make_unique<z51::device::Z51_Device>(std::make_unique<z51::serial::VcomLink>(), &store, &reporter);
    });
    YesDialogs dialogs;
    static z51::settings::SettingsImage settings = z51::settings::ZeroImage();
    z51::app::MainWindow window(device, dialogs, settings, {QStringLiteral("ORTEX Z51"), QStringLiteral("000.009")});
    window.show();
    QApplication::processEvents();
    const double shownAfter = SecondsSinceProcessStart();
    FillEveryVariable(settings);
    window.MarkLoaded();

    Heartbeat heartbeat;
    QElapsedTimer wall;
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"write full settings at 9600 baud", [&] { window.onWriteToTrackerTriggered(); }},
        {"load them back at 9600 baud", [&] { window.onLoadFromTrackerTriggered(); }},
        {"port search, two silent ports first",
         [&] {
             device.Start(z51::app::PortSearchOperation({silent1.link(), silent2.link(), tracker.link()},
                                                        [](z51::device::Result, const QString&) {}));
         }},
    };
    double worstOfAll = 0;
    for (const Step& step : steps) {
        heartbeat.Start();
        wall.start();
        step.run();
        device.WaitIdle();
        const double worst = heartbeat.Stop();
        worstOfAll = std::max(worstOfAll, worst);
        std::printf("%-40s %6.2f s, worst stall of the window's thread %5.1f ms\n", step.what, wall.elapsed() / 1000.0,
                    worst);
    }
    // The log view: 100 000 lines arriving a reply (about 100 lines) at a
    // time, as the device thread posts them, while the heartbeat runs.
    {
        z51::pages::LogPage page(nullptr, z51::app::PageContext{settings, dialogs, nullptr});
        page.resize(800, 600);
        page.show();
        std::vector<std::string> batch;
        for (int i = 0; i < 100; ++i) {
            batch.push_back(std::to_string(i) +
                            ",  01.05.2024 11:00:00, FULL, Lat=055.75123, Lon=037.61235, TC=000123, "
                            "SQ=07, SC=07, DI=05, DO=C8, A0=1, A1=2, A2=3, A3=4, C0=10, C1=20, Сработал таймер 0");
        }
        heartbeat.Start();
        wall.start();
        z51::bench::PostReplies(1000, [&](std::size_t) { page.AppendLines(batch); });
        // The view takes the lines a bounded number at a time: until it
        // holds them all.
        while (!page.ViewCaughtUp()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double worst = heartbeat.Stop();
        worstOfAll = std::max(worstOfAll, worst);
        std::printf("%-40s %6.2f s, worst stall of the window's thread %5.1f ms (%d lines in the view)\n",
                    "100 000 log lines into the view", wall.elapsed() / 1000.0, worst, page.logView->blockCount());
    }
    std::printf("Worst stall over all: %.1f ms (target < 50 ms)\n", worstOfAll);
    std::printf("Process start to window shown: %.2f s (main entered at %.2f s, application made at %.2f s)\n",
                shownAfter, mainAfter, appAfter);
    return worstOfAll < 50 ? 0 : 1;
}
