/*
 * Tests the serial layer against a pseudo-terminal pair whose other side the test drives.
 * VCOM_Port opens and closes the device, while the input and output streams, built over the same
 * port before it opens, read and write through it only while it is open. ReplyReceiver waits on
 * the input stream for a whole reply. The name filters used for a search nobody asked for are
 * tested last.
 */
#include "device/IdentityMessages.h"
#include "device/ReplyReceiver.h"
#include "serial/VcomLink.h"
#include "serial/VcomStreams.h"
#include "support/bytes.h"
#include "support/pty_pair.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>

namespace z51::testing {
namespace {

using namespace std::chrono;
using serial::VCOM_Port;
using serial::VCOMInputStream;
using serial::VCOMOutputStream;

TEST(VcomPort, OpensAPseudoTerminalAndMovesBytes) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    VCOM_Port port(pty.path());
    VCOMInputStream in(port);
    VCOMOutputStream out(port);

    ASSERT_TRUE(port.Open());
    EXPECT_TRUE(port.Open());  // already open: true, nothing redone
    // An open, idle port reports 64 of room and nothing pending.
    EXPECT_EQ(out.Room(), 64);
    EXPECT_TRUE(out.IsDrained());
    EXPECT_EQ(in.Available(), 0);

    const auto frame = Hex("0A 00 00 00 00 00 00 00");
    EXPECT_EQ(out.Write(frame.data(), 8), 8);
    // The other side of the terminal receives the eight bytes unchanged.
    EXPECT_EQ(pty.Receive(8), frame);

    pty.Send(Hex("01 02 03"));
    in.WaitForMore(1000);
    std::uint8_t buffer[16] = {};
    // The bytes may arrive in pieces, so waiting goes on until all three are there or a wait gives
    // false.
    while (in.Available() < 3 && in.WaitForMore(1000)) {
    }
    EXPECT_EQ(in.Available(), 3);
    EXPECT_EQ(in.Read(buffer, 3), 3);
    EXPECT_EQ(ToHex({buffer, buffer + 3}), "01 02 03");
}

TEST(VcomPort, ShortReadTimesOutAfterItsAllowance) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    VCOM_Port port(pty.path());
    VCOMInputStream in(port);
    ASSERT_TRUE(port.Open());
    pty.Send(Hex("01 02 03 04 05 06"));
    std::uint8_t buffer[10];
    const auto start = steady_clock::now();
    // Ten bytes asked for but only six sent gives -2, a time-out, which differs from the -1 of a
    // closed port.
    EXPECT_EQ(in.Read(buffer, 10), -2);
    const auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start);
    EXPECT_GE(elapsed, milliseconds(1000));  // 1000 + 10 ms allowed by the line time-outs
}

TEST(VcomPort, ClosedPortResults) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    VCOM_Port port(pty.path());
    VCOMInputStream in(port);
    VCOMOutputStream out(port);
    std::uint8_t byte = 0;
    EXPECT_FALSE(in.IsOpen());
    EXPECT_EQ(in.Available(), 0);
    EXPECT_EQ(out.Room(), 0);
    // A closed port gives 0 for the byte and room counts, but -1 for an actual read or write.
    EXPECT_EQ(in.Read(&byte, 1), -1);
    EXPECT_EQ(out.Write(&byte, 1), -1);
    ASSERT_TRUE(port.Open());
    port.Close();
    // After Close, writing fails just as it did before the first Open.
    EXPECT_EQ(out.Write(&byte, 1), -1);
}

// A port that cannot be opened, or a device that is no serial port, gives
// false with its reason kept for the caller to say.
TEST(VcomPort, PortsThatDoNotOpenKeepTheirReason) {
    VCOM_Port missing("/dev/z51-no-such-port");
    EXPECT_FALSE(missing.Open());
    EXPECT_EQ(missing.LastFailure().problem, device::PortProblem::NotFound);
    // An empty name fails too; no problem kind is checked for it.
    VCOM_Port unnamed("");
    EXPECT_FALSE(unnamed.Open());
    VCOM_Port directory("/tmp");
    EXPECT_FALSE(directory.Open());
    // /tmp exists but is no terminal, so it is NotSerial rather than NotFound.
    EXPECT_EQ(directory.LastFailure().problem, device::PortProblem::NotSerial);

    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    VCOM_Port first(pty.path());
    VCOM_Port second(pty.path());
    ASSERT_TRUE(first.Open());
    EXPECT_FALSE(second.Open());  // opened exclusively
    // A second opener of a device that is already open gets Busy.
    EXPECT_EQ(second.LastFailure().problem, device::PortProblem::Busy);
}

// The reply wait over the real port: a reply is taken whole, and a silent
// line is waited for in the kernel, not by polling.
TEST(VcomPort, AwaitReplyOverThePort) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    VCOM_Port port(pty.path());
    VCOMInputStream in(port);
    ASSERT_TRUE(port.Open());
    device::ReplyReceiver receiver;
    std::unique_ptr<ortex::tlm::messages::Message> reply;

    pty.Send(Hex("0B 00 04 00 07 00 00 00 00 00 00 00"));
    // The whole frame is already on the line before the wait starts, so the reply is taken at
    // once.
    EXPECT_EQ(receiver.AwaitReply(in, 11, milliseconds(2000), reply), device::Result::Ok);

    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const auto start = steady_clock::now();
    // Nothing more is sent, so the wait runs its full time and ends in Timeout.
    EXPECT_EQ(receiver.AwaitReply(in, 11, milliseconds(1000), reply), device::Result::Timeout);
    const auto wall = duration_cast<milliseconds>(steady_clock::now() - start);
    getrusage(RUSAGE_SELF, &after);
    // Adds user and system CPU time in milliseconds. A negative microsecond difference is made up
    // by the seconds: going from 1.9 s to 2.1 s gives 1000 + (100000 − 900000) / 1000 = 200.
    const auto cpu = (after.ru_utime.tv_sec - before.ru_utime.tv_sec) * 1000 +
                     (after.ru_utime.tv_usec - before.ru_utime.tv_usec) / 1000 +
                     (after.ru_stime.tv_sec - before.ru_stime.tv_sec) * 1000 +
                     (after.ru_stime.tv_usec - before.ru_stime.tv_usec) / 1000;
    EXPECT_GE(wall, milliseconds(1000));
    // At least one second of waiting must cost well under 300 ms of CPU.
    EXPECT_LT(cpu, 300) << "a silent line must not keep the CPU busy";
}

}  // namespace
}  // namespace z51::testing

namespace z51::serial {
namespace {

TEST(PortLists, UsbSerialPortsByName) {
    // Only /dev ttyACM and ttyUSB names count. ttyS and ttyAMA do not, and neither does a path
    // outside /dev that merely has ttyACM in a folder name.
    EXPECT_TRUE(IsUsbSerialPort("/dev/ttyACM0"));
    EXPECT_TRUE(IsUsbSerialPort("/dev/ttyUSB12"));
    EXPECT_FALSE(IsUsbSerialPort("/dev/ttyS0"));
    EXPECT_FALSE(IsUsbSerialPort("/dev/ttyAMA0"));
    EXPECT_FALSE(IsUsbSerialPort("/tmp/ttyACM/link"));
}

// The search nobody asked for probes the remembered port and USB serial
// ports only, never a modem or a console on ttyS*.
TEST(PortLists, QuietSearchLeavesOtherPortsAlone) {
    const auto ports = QuietCandidatePortsFrom("/tmp/remembered");
    ASSERT_FALSE(ports.empty());
    // The remembered port comes first whatever its name; every later entry must be a USB serial
    // port.
    EXPECT_EQ(ports.front(), "/tmp/remembered");
    for (std::size_t i = 1; i < ports.size(); ++i) EXPECT_TRUE(IsUsbSerialPort(ports[i])) << ports[i];
    // With no remembered port, no entry stands in for it, so the list is either empty or starts
    // with a USB serial port.
    EXPECT_TRUE(QuietCandidatePortsFrom("").empty() || IsUsbSerialPort(QuietCandidatePortsFrom("").front()));
}

}  // namespace
}  // namespace z51::serial
