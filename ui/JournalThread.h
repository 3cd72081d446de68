#pragma once
// The window's provisioning journal on a thread of its own: records are
// handed over and written there (locally, then to the shared server), so a
// slow or absent server never holds up the window or the tracker. The
// journal's trouble comes back as a signal on the window's thread.

#include "tools/JournalRecord.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

class QThread;

namespace z51::app {

class JournalThread final : public QObject {
    Q_OBJECT
public:
    // `server`: the shared server's address; nothing: the remembered one.
    explicit JournalThread(std::optional<std::string> server = std::nullopt, QObject* parent = nullptr);
    // Writes what was handed over, then ends the thread.
    ~JournalThread() override;

    // Station, user and time (when empty) are filled in.
    void Add(tools::JournalRecord record);
    // From the next record on, the shared server is `url` ("" for none).
    void SetServer(const std::string& url);
    // Waits until everything handed over is written (tests, closing).
    void Flush();

signals:
    void Trouble(const QString& text);

private:
    class Worker;
    QThread* thread_;
    Worker* worker_;
};

}  // namespace z51::app
