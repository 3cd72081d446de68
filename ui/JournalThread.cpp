#include "ui/JournalThread.h"

#include "journal/JournalSettings.h"

#include <QMetaObject>
#include <QThread>

#include <memory>

namespace z51::app {

// Lives on the journal's thread; the journal and its connections belong there.
class JournalThread::Worker final : public QObject {
public:
    explicit Worker(std::optional<std::string> server) : server_(std::move(server)) {}

    // The trouble to say, or "".
    std::string Add(tools::JournalRecord record) {
        if (!journal_ && !Open()) return trouble_;
        const journal::Recorded recorded = journal_->Add(std::move(record));
        // A server address that is none is said with every record kept locally.
        if (!trouble_.empty()) return recorded.trouble.empty() ? trouble_ : trouble_ + "; " + recorded.trouble;
        return recorded.trouble;
    }
    void SetServer(const std::string& url) {
        server_ = url;
        journal_.reset();
    }

private:
    std::optional<std::string> server_;
    std::unique_ptr<journal::Journal> journal_;
    std::string trouble_;

    bool Open() {
        std::string error;
        journal_ = journal::OpenJournal(server_, error);
        trouble_ = error;  // an address that is none: the records stay local, and it is said
        if (!journal_->Usable()) {
            trouble_ = journal_->Trouble();
            journal_.reset();
            return false;
        }
        return true;
    }
};

JournalThread::JournalThread(std::optional<std::string> server, QObject* parent)
    : QObject(parent), thread_(new QThread(this)), worker_(new Worker(std::move(server))) {
    thread_->setObjectName(QStringLiteral("journal"));
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
}

JournalThread::~JournalThread() {
    Flush();
    thread_->quit();
    thread_->wait();
}

void JournalThread::Add(tools::JournalRecord record) {
    if (record.utcTime.empty()) record.utcTime = journal::UtcNow();
    if (record.station.empty()) record.station = journal::StationName();
    if (record.user.empty()) record.user = journal::UserName();
    QMetaObject::invokeMethod(
        worker_,
        [this, worker = worker_, record = std::move(record)]() mutable {
            const std::string trouble = worker->Add(std::move(record));
            if (!trouble.empty())
                emit Trouble(tr("Журнал настройки:") + QLatin1Char(' ') + QString::fromStdString(trouble));
        },
        Qt::QueuedConnection);
}

void JournalThread::SetServer(const std::string& url) {
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, url] { worker->SetServer(url); }, Qt::QueuedConnection);
}

void JournalThread::Flush() {
    // Everything handed over before runs first: the queue keeps its order.
    QMetaObject::invokeMethod(
        worker_, [] {}, Qt::BlockingQueuedConnection);
}

}  // namespace z51::app
