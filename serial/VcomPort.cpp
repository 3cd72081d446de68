#include "serial/VcomPort.h"

#include "serial/OpenFailure.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QThread>

namespace z51::serial {

VCOM_Port::VCOM_Port(std::string name) : name_(std::move(name)), port_(std::make_unique<QSerialPort>()) {}

VCOM_Port::~VCOM_Port() { Close(); }

bool VCOM_Port::IsOpen() const { return port_->isOpen(); }

void VCOM_Port::Fail(PortProblem problem) {
    // A half-configured port is closed again, so the next operation starts
    // from a clean open instead of running on whatever state the line is in.
    failure_ = {problem, name_, port_->errorString().toStdString()};
    port_->close();
    port_->clearError();
}

bool VCOM_Port::Open() {
    if (IsOpen()) return true;
    failure_ = {};
    if (name_.empty()) {
        failure_ = {PortProblem::NotFound, name_, {}};
        return false;
    }
    port_->setPortName(QString::fromStdString(name_));
    if (!port_->open(QIODevice::ReadWrite)) {
        const std::string path = QSerialPortInfo(*port_).systemLocation().toStdString();
        failure_ =
            ClassifyOpenFailure(name_, path.empty() ? name_ : path, port_->error() == QSerialPort::DeviceNotFoundError,
                                port_->errorString().toStdString());
        port_->clearError();
        return false;
    }
    if (port_->error() != QSerialPort::NoError) {
        Fail(PortProblem::NotSerial);
        return false;
    }
    const bool lineSet = port_->setBaudRate(kBaudRate) && port_->setDataBits(QSerialPort::Data8) &&
                         port_->setParity(QSerialPort::NoParity) && port_->setStopBits(QSerialPort::OneStop) &&
                         port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!lineSet) {
        Fail(PortProblem::LineSettings);
        return false;
    }
    // A pseudo-terminal has no RTS line; that one refusal is harmless. (On
    // Windows Qt reports it as an unknown error: Wine's pseudo-terminal.)
    const bool rtsSet = port_->setRequestToSend(true);
#ifdef _WIN32
    const bool rtsRefusalHarmless = true;
#else
    const bool rtsRefusalHarmless = port_->error() == QSerialPort::UnsupportedOperationError;
#endif
    if (!rtsSet && !rtsRefusalHarmless) {
        Fail(PortProblem::LineSettings);
        return false;
    }
    port_->clearError();
    return true;
}

void VCOM_Port::Close() {
    if (port_->isOpen()) port_->close();
    port_->clearError();
}

bool VCOM_Port::PortGoneAfterError() const {
    // The system removes an unplugged device's node (and its links) a moment
    // after the line fails, and it stays gone; a line that dropped may take
    // its port away for an instant and offer it again. Gone for 160 ms on
    // end, or still gone after 300 ms, is unplugged.
    const QString path = QString::fromStdString(name_);
    int missing = 0;
    for (int look = 0; look < 15; ++look) {
        missing = QFileInfo::exists(path) ? 0 : missing + 1;
        if (missing >= 8) return true;
        QThread::msleep(20);
    }
    return !QFileInfo::exists(path);
}

void VCOM_Port::CheckLink() {
    // The device went away (unplugged, the other end hung up): reads fail with
    // an I/O error or end of file from now on, so the port is closed and the
    // loss recorded.
    const auto error = port_->error();
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError) {
        failure_ = {PortGoneAfterError() ? PortProblem::PortGone : PortProblem::LinkLost, name_,
                    port_->errorString().toStdString()};
        port_->close();
    }
    port_->clearError();
}

int VCOM_Port::OutputQueued() { return IsOpen() ? static_cast<int>(port_->bytesToWrite()) : 0; }

int VCOM_Port::InputQueued() {
    if (!IsOpen()) return 0;
    // Pull in what the driver holds without waiting.
    port_->waitForReadyRead(0);
    const auto available = static_cast<int>(port_->bytesAvailable());
    CheckLink();
    return available;
}

int VCOM_Port::OutputRoom() {
    if (!IsOpen()) return 0;
    const int queued = OutputQueued();
    return queued < kOutputWindow ? kOutputWindow - queued : 0;
}

int VCOM_Port::WriteBytes(const std::uint8_t* data, int n) {
    if (!IsOpen() || n <= 0) return 0;
    const qint64 accepted = port_->write(reinterpret_cast<const char*>(data), n);
    if (accepted < 0) return 0;
    // Qt only queues: the bytes reach the driver while we wait for them.
    QDeadlineTimer deadline(TransferTimeoutMs(n));
    while (port_->bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!port_->waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) break;
    }
    const auto left = port_->bytesToWrite();
    CheckLink();
    if (!IsOpen()) return 0;
    return static_cast<int>(accepted - left);
}

int VCOM_Port::ReadBytes(std::uint8_t* buffer, int n) {
    if (!IsOpen() || n <= 0) return 0;
    QDeadlineTimer deadline(TransferTimeoutMs(n));
    int got = 0;
    for (;;) {
        const qint64 r = port_->read(reinterpret_cast<char*>(buffer) + got, n - got);
        if (r > 0) got += static_cast<int>(r);
        if (got >= n || deadline.hasExpired()) break;
        if (!port_->waitForReadyRead(static_cast<int>(deadline.remainingTime())) && deadline.hasExpired()) {
            const qint64 last = port_->read(reinterpret_cast<char*>(buffer) + got, n - got);
            if (last > 0) got += static_cast<int>(last);
            break;
        }
        if (port_->error() != QSerialPort::NoError && port_->error() != QSerialPort::TimeoutError) break;
    }
    CheckLink();
    return got;
}

bool VCOM_Port::WaitForMore(int ms) {
    if (!IsOpen()) return false;
    const bool arrived = port_->waitForReadyRead(ms < 0 ? 0 : ms);
    CheckLink();
    return arrived;
}

void VCOM_Port::DiscardInput() {
    if (!IsOpen()) return;
    port_->clear(QSerialPort::Input);
    port_->waitForReadyRead(0);
    port_->readAll();
    port_->clearError();
}

}  // namespace z51::serial
