// Measures the device link against the simulator, in one run:
//  1. the CPU time this process spends while ReadId waits on a silent
//     simulator (4-second time-out), as a share of the wall time;
//  2. the median round trip of ReadId against an unpaced simulator;
//  3. a firmware transfer of 131084 bytes against a simulator paced at
//     115200 and at 9600 baud, as a ratio to the wire time of the bytes that
//     must cross.
// Start it through bench/link.sh, which builds it and the simulator.

#include "bench/sim_launcher.h"
#include "device/Z51Device.h"
#include "serial/VcomLink.h"
#include "tools/FirmwareImage.h"

#include <QCoreApplication>
#include <QProcess>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using z51::bench::Sim;
using z51::device::Z51_Device;

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

std::unique_ptr<Z51_Device> DeviceOn(z51::device::MemoryPortStore& port) {
    return std::make_unique<Z51_Device>(std::make_unique<z51::serial::VcomLink>(), &port, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: z51_link_bench PATH-TO-z51-sim\n");
        return 2;
    }
    const char* simPath = argv[1];

    {
        Sim sim(simPath, {"--fault", "silence"});
        z51::device::MemoryPortStore port(sim.link());
        auto device = DeviceOn(port);
        std::uint32_t id = 0;
        const double cpu0 = CpuSeconds();
        const auto t0 = steady_clock::now();
        const int result = static_cast<int>(device->ReadId(id));
        const double wall = duration<double>(steady_clock::now() - t0).count();
        const double cpu = CpuSeconds() - cpu0;
        std::printf(
            "ReadId against a silent tracker: result %d, wall %.3f s, CPU %.4f s = %.2f%% of wall (target < 2%%)\n",
            result, wall, cpu, 100 * cpu / wall);
    }
    {
        Sim sim(simPath, {});
        z51::device::MemoryPortStore port(sim.link());
        auto device = DeviceOn(port);
        std::vector<double> trips;
        for (int i = 0; i < 200; ++i) {
            std::uint32_t id = 0;
            const auto t0 = steady_clock::now();
            if (device->ReadId(id) != z51::device::Result::Ok) {
                std::printf("ReadId failed\n");
                return 1;
            }
            trips.push_back(duration<double, std::milli>(steady_clock::now() - t0).count());
        }
        std::sort(trips.begin(), trips.end());
        std::printf(
            "ReadId round trip, unpaced: median %.2f ms, 90th percentile %.2f ms over %zu calls (target median < 5 ms)\n",
            trips[trips.size() / 2], trips[trips.size() * 9 / 10], trips.size());
    }
    // The real line speed of the tracker's port (9600) and a fast one.
    for (const int kBaud : {115200, 9600}) {
        Sim sim(simPath, {"--baud", QString::number(kBaud)});
        z51::device::MemoryPortStore port(sim.link());
        auto device = DeviceOn(port);
        const auto image = z51::tools::FirmwareImage::FromResource(z51::tools::MakeCarriedImage());
        const auto buffer = image->TransferBuffer();
        std::size_t wireBytes = 8 + 8;  // begin and its acknowledgement
        const auto t0 = steady_clock::now();
        if (device->BeginFirmwareUpdate() != z51::device::Result::Ok) return 1;
        for (std::size_t offset = 0; offset < buffer.size(); offset += 1024) {
            const auto n = static_cast<std::uint16_t>(std::min<std::size_t>(1024, buffer.size() - offset));
            if (device->SendFirmwareFragment(buffer.data() + offset, static_cast<std::uint32_t>(offset), n) !=
                z51::device::Result::Ok)
                return 1;
            wireBytes += 4 + 6 + n + 4 + 8;  // fragment frame and acknowledgement
        }
        if (device->CommitFirmwareUpdate(image->Crc(), static_cast<std::uint32_t>(image->Length())) !=
            z51::device::Result::Ok)
            return 1;
        wireBytes += 16 + 8;
        const double wall = duration<double>(steady_clock::now() - t0).count();
        const double wire = static_cast<double>(wireBytes) * 10 / kBaud;
        std::printf(
            "Firmware transfer of %zu bytes at %d baud: %.2f s, wire time of %zu bytes %.2f s, ratio %.3f (target < 1.10)\n",
            image->Length(), kBaud, wall, wireBytes, wire, wall / wire);
    }
    {
        // The whole log of 10 000 records at 115200 baud, one request per
        // reply of up to 4096 record bytes, as the log page reads it.
        constexpr int kBaud = 115200;
        Sim sim(simPath, {"--baud", QString::number(kBaud), "--log-records", "10000"});
        z51::device::MemoryPortStore port(sim.link());
        auto device = DeviceOn(port);
        std::size_t wireBytes = 0, records = 0;
        std::uint32_t first = 0, last = 0;
        if (device->ReadLogBounds(first, last) != z51::device::Result::Ok) {
            std::printf("Log read: the bounds did not come\n");
            return 1;
        }
        const auto t0 = steady_clock::now();  // the read itself: every request and reply counted
        for (std::uint32_t cursor = first;;) {
            std::unique_ptr<ortex::tlm::messages::LogRecordsMessage> reply;
            if (device->ReadLogRecords(reply, cursor, 4096) != z51::device::Result::Ok) {
                std::printf("Log read: no reply at record %u\n", cursor);
                return 1;
            }
            wireBytes += 14 + 8 + reply->GetBodySize();
            if (reply->RecordCount() == 0) break;
            cursor += static_cast<std::uint32_t>(reply->RecordCount());
            records += reply->RecordCount();
        }
        const double wall = duration<double>(steady_clock::now() - t0).count();
        const double wire = static_cast<double>(wireBytes) * 10 / kBaud;
        std::printf(
            "Log read of %zu records at %d baud: %.2f s, wire time of %zu bytes %.2f s, ratio %.3f (target <= 1.05)\n",
            records, kBaud, wall, wireBytes, wire, wall / wire);
    }
    return 0;
}
