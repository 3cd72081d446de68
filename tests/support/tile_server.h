#pragma once
// A map tile server on 127.0.0.1 for the map's tests, in the test's own
// event loop: every "/z/x/y.png" is one plain-coloured PNG, cacheable for a
// day; the paths asked for are recorded. It can also fail every tile (404)
// or take requests and never answer. The tests never touch the network.

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <map>
#include <vector>

namespace z51::testing {

class TileServer {
public:
    enum class Mode { Serve, Fail, Silent };

    explicit TileServer(QColor colour, Mode mode = Mode::Serve) : mode_(mode) {
        QImage tile(256, 256, QImage::Format_RGB32);
        tile.fill(colour);
        QBuffer buffer(&png_);
        buffer.open(QIODevice::WriteOnly);
        tile.save(&buffer, "PNG");
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                sockets_.push_back(socket);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
            }
        });
    }
    ~TileServer() { Close(); }

    QString UrlTemplate() const {
        return QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(server_.serverPort());
    }
    // Stops listening and drops every connection.
    void Close() {
        server_.close();
        for (const QPointer<QTcpSocket>& socket : sockets_) {
            if (socket) socket->abort();
        }
        sockets_.clear();
    }

    QStringList paths;  // in the order asked

private:
    void Answer(QTcpSocket* socket) {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        request.clear();
        paths << path;
        if (mode_ == Mode::Silent) return;
        const bool tile = QRegularExpression(QStringLiteral("^/\\d+/\\d+/\\d+\\.png$")).match(path).hasMatch();
        if (mode_ == Mode::Fail || !tile) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else {
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nCache-Control: max-age=86400\r\n"
                "Connection: close\r\nContent-Length: " +
                QByteArray::number(png_.size()) + "\r\n\r\n" + png_);
        }
        socket->disconnectFromHost();
    }

    Mode mode_;
    QByteArray png_;
    QTcpServer server_;
    std::vector<QPointer<QTcpSocket>> sockets_;
    std::map<QTcpSocket*, QByteArray> pending_;
};

}  // namespace z51::testing
