/*
 * Writes a settings image to the tracker in three stages: a refusal of values the settings text
 * cannot carry, a backup of what the tracker holds, then the write with its read-back check on the
 * device thread. One Job, shared by the completion handlers, carries the image, the dialogs, the
 * backup outcome and the caller's `after`, which gets false when the write is refused, declined or
 * fails and true once it is written. A stopped operation ends the chain without calling `after`. A
 * write that is not stopped is recorded in the journal, when the device thread has one.
 */
#include "ui/SafeWrite.h"

#include "journal/Journal.h"
#include "platform/BackupFolder.h"
#include "settings/SettingsDiff.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"
#include "settings/ValueList.h"
#include "tools/SettingsWrite.h"
#include "tools/TrackerBackup.h"
#include "ui/DeviceOperations.h"
#include "ui/JournalThread.h"
#include "ui/TextCodec.h"

#include <QCoreApplication>

#include <chrono>
#include <ctime>
#include <memory>

namespace z51::app {

namespace {

// The device and dialogs are held by reference, so both must outlive the queued operations that
// use this job.
struct Job {
    DeviceThread& device;
    Dialogs& dialogs;
    settings::SettingsImage sent;
    QString failureTitle;
    std::function<void(bool)> after;
    tools::TrackerBackup held;  // the backup step's outcome
};

// The journal's record of a write that was sent. The window's settings are
// no file: the hash is that of the settings file they would save as.
void JournalWrite(const Job& job, const tools::SettingsWriteOutcome& outcome, const std::string& port,
                  const std::string& utcTime, double seconds) {
    JournalThread* journal = job.device.Journal();
    if (!journal) return;
    tools::JournalRecord record = tools::SettingsWriteRecord(outcome, true);
    record.utcTime = utcTime;
    record.port = port;
    record.trackerId = job.held.trackerId;
    settings::SettingsImage sent = job.sent;
    const std::string bytes = settings::SettingsFileBytes(sent);
    // The hash covers the bytes the image would be saved as, so it matches a settings file saved
    // from the same image.
    record.settingsSha256 = journal::Sha256Hex(bytes);
    record.seconds = seconds;
    // A backup path is recorded only when the backup was kept.
    if (job.held.Kept()) record.backupPath = settings::PathText(job.held.path);
    journal->Add(std::move(record));
}

void WriteAndVerify(const std::shared_ptr<Job>& job) {
    // The work runs on the device thread and the completion handler later reads what it left, so
    // both share these heap values.
    auto outcome = std::make_shared<tools::SettingsWriteOutcome>();
    auto port = std::make_shared<std::string>();
    // Time and start are taken when the operation is built, so the recorded seconds include any
    // wait in the queue.
    const std::string utcTime = journal::UtcNow();
    const auto start = std::chrono::steady_clock::now();
    Operation op;
    op.status = QCoreApplication::translate("z51::app::SafeWrite", "Запись настроек...");
    op.work = [sent = job->sent, outcome, port](device::Z51_Device& d, OperationControl&) mutable {
        *port = d.PortName();
        *outcome = tools::WriteSettingsAndVerify(d, sent);
        // The read-back's own result once the write itself succeeded.
        return device::Failed(outcome->written) ? outcome->written : outcome->readBack;
    };
    op.done = [job, outcome, port, utcTime, start](device::Result result, const QString& failure) {
        // Stopped before the write finished: nothing is recorded or shown and `after` is not
        // called; a stop during the read-back still reports the write.
        if (result == device::Result::Stopped && outcome->written == device::Result::Stopped) return;
        JournalWrite(*job, *outcome, *port, utcTime,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // A failed write is reported with the device's failure text and ends with false.
        if (device::Failed(outcome->written)) {
            job->dialogs.Failure(job->failureTitle, failure);
            if (job->after) job->after(false);
            return;
        }
        // A write the tracker would not read back still counts as written and ends with true after
        // the note.
        if (device::Failed(outcome->readBack)) {
            job->dialogs.Message(
                QCoreApplication::translate("z51::app::SafeWrite", "Сообщение"),
                QCoreApplication::translate("z51::app::SafeWrite",
                                            "Настройки записаны, но не проверены: трекер не отдал их обратно.\n") +
                    failure);
        } else {
            const auto& differences = outcome->differences;
            if (differences.empty()) {
                job->dialogs.Message(
                    QCoreApplication::translate("z51::app::SafeWrite", "Сообщение"),
                    QCoreApplication::translate("z51::app::SafeWrite", "Настройки записаны и проверены."));
            } else {
                QStringList lines{QCoreApplication::translate(
                    "z51::app::SafeWrite", "Трекер хранит не то, что записано (переменная: записано -> в трекере):")};
                for (const auto& d : differences) lines << FromUtf8(d.Line());
                job->dialogs.Message(QCoreApplication::translate("z51::app::SafeWrite", "Проверка записи"),
                                     lines.join('\n'));
            }
        }
        if (job->after) job->after(true);
    };
    job->device.Start(std::move(op));
}

}  // namespace

void StartSafeWrite(DeviceThread& device, Dialogs& dialogs, const settings::SettingsImage& sent,
                    const QString& failureTitle, std::function<void(bool)> after) {
    // The job keeps its own copy of the image, since the handlers run after this call returns.
    auto job = std::make_shared<Job>(Job{device, dialogs, sent, failureTitle, std::move(after), {}});
    // A value the settings text cannot carry would reach the tracker as its
    // default: refused before any byte goes out.
    if (const auto uncarried = settings::UncarriedValues(job->sent); !uncarried.empty()) {
        // The refusal ends with false before anything is queued on the device thread.
        dialogs.Failure(failureTitle, FromUtf8(settings::UncarriedRefusal(uncarried)));
        if (job->after) job->after(false);
        return;
    }
    auto held = std::make_shared<tools::TrackerBackup>();
    Operation backup;
    backup.status = QCoreApplication::translate("z51::app::SafeWrite", "Резервная копия настроек трекера...");
    backup.work = [held](device::Z51_Device& d, OperationControl&) {
        *held = tools::KeepTrackerBackup(d, tools::BackupFolder(), std::time(nullptr));
        return held->result;
    };
    backup.done = [job, held](device::Result result, const QString& failure) {
        if (result == device::Result::Stopped) return;
        // Kept in the job so the journal record gets the tracker id and the backup path.
        job->held = *held;
        // No tracker answering: said as any failed exchange, and nothing
        // more is asked; a write could not reach it either.
        if (!held->Read()) {
            job->dialogs.Failure(job->failureTitle, failure);
            if (job->after) job->after(false);
            return;
        }
        // The tracker answered but its backup could not be kept (a full
        // disk, a folder that cannot be written): the user decides.
        if (!held->Kept()) {
            // The backup's own error message when there is one, else the device's failure text.
            const QString why = held->error ? FromUtf8(held->error->Message()) : failure;
            // With the safe default Enter declines, so writing without a backup takes an explicit
            // OK.
            if (!job->dialogs.Ask(
                    QCoreApplication::translate("z51::app::SafeWrite", "Внимание"),
                    QCoreApplication::translate("z51::app::SafeWrite",
                                                "Резервную копию настроек трекера сохранить не удалось:\n") +
                        why +
                        QCoreApplication::translate("z51::app::SafeWrite", "\nЗаписать настройки без резервной копии?"),
                    Buttons::OkCancel, DefaultAnswer::Safe)) {
                if (job->after) job->after(false);
                return;
            }
        }
        // Reached with a kept backup or with the user's consent to go without one.
        WriteAndVerify(job);
    };
    device.Start(std::move(backup));
}

}  // namespace z51::app
