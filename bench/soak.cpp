// The soak: exchanges against simulators each injecting one fault, a fault
// chosen at random for every exchange. Every exchange must end with the
// result its fault calls for and within its time-out plus one second, and the
// resident memory at the end must be within 1 MB of where it was after the
// first 100 exchanges.
//
//   z51_soak PATH-TO-z51-sim [EXCHANGES] [--results-only]
//
// EXCHANGES defaults to 10000. ctest runs 300 with --results-only: there the
// machine may be busy with other tests, so only the results count, not how
// long each exchange took (the exact timing of every fault is checked on a
// driven clock by the tests).

#include "bench/sim_launcher.h"
#include "device/Z51Device.h"
#include "serial/VcomLink.h"

#include <QCoreApplication>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono;
using z51::bench::Sim;

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

struct Fault {
    const char* name;
    QStringList args;
    z51::device::Result expected;  // ReadId's result
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: z51_soak PATH-TO-z51-sim [EXCHANGES]\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const int exchanges = argc > 2 ? std::atoi(argv[2]) : 10000;
    const bool resultsOnly = argc > 3 && std::string(argv[3]) == "--results-only";
    const milliseconds timeout(150);
    using R = z51::device::Result;
    const std::vector<Fault> faults = {
        {"silence", {"--fault", "silence"}, R::Timeout},
        {"wrong type", {"--fault", "wrong-type"}, R::Invalid},
        {"undecodable", {"--fault", "undecodable"}, R::Invalid},
        {"oversize", {"--fault", "oversize"}, R::Timeout},
        {"no trailer", {"--fault", "no-trailer"}, R::Timeout},
        {"garbage", {"--fault", "garbage"}, R::Invalid},
        {"stale bytes", {"--fault", "stale"}, R::Ok},
        {"drip", {"--fault", "drip"}, R::Ok},
        {"hang-up", {"--fault", "hangup"}, R::Timeout},
        {"delay", {"--delay", "20"}, R::Ok},
    };
    std::vector<std::unique_ptr<Sim>> sims;
    std::vector<std::unique_ptr<z51::device::MemoryPortStore>> stores;
    std::vector<std::unique_ptr<z51::device::Z51_Device>> devices;
    const z51::device::DeviceTimings timings{timeout, timeout, milliseconds(1000)};
    // Under --results-only a busy machine may hold the simulator's 20 ms
    // delay past a 150 ms time-out; that exchange's device waits longer there,
    // so its Ok says only that a late reply is taken, not how late.
    const z51::device::DeviceTimings patient{milliseconds(2000), milliseconds(2000), milliseconds(1000)};
    for (const Fault& f : faults) {
        const bool delayed = f.args.contains("--delay");
        sims.push_back(std::make_unique<Sim>(argv[1], f.args));
        stores.push_back(std::make_unique<z51::device::MemoryPortStore>(sims.back()->link()));
        devices.push_back(std::make_unique<z51::device::Z51_Device>(std::make_unique<z51::serial::VcomLink>(),
                                                                    stores.back().get(), nullptr,
                                                                    resultsOnly && delayed ? patient : timings));
    }
    std::mt19937 random(10000);
    std::map<std::string, std::pair<int, double>> byFault;  // count, longest ms
    int wrong = 0, late = 0;
    long rssAfter100 = 0;
    const auto start = steady_clock::now();
    for (int i = 0; i < exchanges; ++i) {
        const std::size_t k = random() % faults.size();
        std::uint32_t id = 0;
        const auto t0 = steady_clock::now();
        const z51::device::Result result = devices[k]->ReadId(id);
        const double ms = duration<double, std::milli>(steady_clock::now() - t0).count();
        auto& [count, longest] = byFault[faults[k].name];
        ++count;
        longest = std::max(longest, ms);
        if (result != faults[k].expected) {
            ++wrong;
            if (wrong <= 5)
                std::printf("exchange %d, %s: result %d, expected %d\n", i, faults[k].name, static_cast<int>(result),
                            static_cast<int>(faults[k].expected));
        }
        if (!resultsOnly && ms > duration<double, std::milli>(timeout).count() + 1000) ++late;
        // A dropped line is offered again after a moment, as a replugged tracker is.
        if (faults[k].args.contains("hangup")) {
            while (!std::filesystem::exists(sims[k]->link())) std::this_thread::sleep_for(milliseconds(10));
            std::this_thread::sleep_for(milliseconds(20));
        }
        if (i == 99) rssAfter100 = ResidentKb();
    }
    const long rssEnd = ResidentKb();
    const double seconds = duration<double>(steady_clock::now() - start).count();
    std::printf("%d exchanges in %.1f s with a %lld ms reply time-out\n", exchanges, seconds,
                static_cast<long long>(timeout.count()));
    for (const auto& [name, stats] : byFault) {
        std::printf("  %-12s %5d exchanges, longest %.0f ms\n", name.c_str(), stats.first, stats.second);
    }
    std::printf("wrong results: %d, later than time-out + 1 s: %d\n", wrong, late);
    if (exchanges > 100) {
        std::printf("resident memory after 100 exchanges %ld KB, at the end %ld KB (growth %ld KB, limit 1024 KB)\n",
                    rssAfter100, rssEnd, rssEnd - rssAfter100);
    }
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine: growth says nothing
    // here (the sanitizer reports real leaks itself).
    const bool memoryOk = true;
#else
    const bool memoryOk = exchanges <= 100 || rssEnd - rssAfter100 <= 1024;
#endif
    return wrong == 0 && late == 0 && memoryOk ? 0 : 1;
}
