/*
 * Backs up the tracker's settings, then writes new ones and reads them back to check them, as two
 * device operations run one after the other. StartSafeWrite's backup operation reads the id and
 * current settings and stores a backup file; its completion handler asks whether to go on without
 * a backup if that failed, then hands the shared Job to WriteAndVerify. Job and the small result
 * holders are shared pointers because the work runs on the device thread and the completion
 * handler runs later. `after` gets true once the write itself succeeded, checked or not, and false
 * when the user refuses or the write fails.
 */
#include "app/SafeWrite.h"

#include "app/DeviceOperations.h"
#include "app/TextCodec.h"
#include "settings/SettingsDiff.h"
#include "settings/SettingsText.h"
#include "settings/ValueList.h"
#include "tools/BackupFolder.h"
#include "tools/SettingsBackups.h"

#include <ctime>
#include <memory>

namespace z51::app {

namespace {

// Everything the write step needs after the backup step has finished; `sent` is held by value, so
// the caller's image may change meanwhile.
struct Job {
    DeviceThread& device;
    Dialogs& dialogs;
    settings::SettingsImage sent;
    QString failureTitle;
    std::function<void(bool)> after;
};

void WriteAndVerify(const std::shared_ptr<Job>& job) {
    // Filled on the device thread and read by the completion handler: `first` tells a failed write
    // from a failed read-back, since both reach `done` as a negative result.
    auto outcome = std::make_shared<std::pair<int, std::string>>(0, std::string());  // write result, text read back
    settings::PC_OptionManager manager(job->sent);
    const std::string text = settings::BuildSettingsText(manager.ValueList()).text;
    Operation op;
    op.status = QStringLiteral("Запись настроек...");
    op.work = [text, outcome](device::Z51_Device& d, OperationControl&) {
        outcome->first = d.WriteSettings(text);
        if (outcome->first < 0) return outcome->first;
        // The read-back's own result: the write itself succeeded.
        return d.ReadSettings(outcome->second);
    };
    op.done = [job, outcome](int result, const QString& failure) {
        // A stop while the write result is still zero returns with no message and no call to
        // `after`.
        if (result == kOperationStopped && outcome->first == 0) return;
        if (outcome->first < 0) {
            job->dialogs.Message(job->failureTitle, failure);
            if (job->after) job->after(false);
            return;
        }
        // The write succeeded but the read-back failed: reported as unchecked, yet `after` still
        // gets true.
        if (result < 0) {
            job->dialogs.Message(QStringLiteral("Сообщение"),
                                 QStringLiteral("Настройки записаны, но не проверены: трекер не отдал их обратно.\n") +
                                     failure);
        } else {
            // Compares the image sent with the text read back; each difference becomes one line of
            // the message.
            const auto differences = settings::VerifyWrite(job->sent, outcome->second);
            if (differences.empty()) {
                job->dialogs.Message(QStringLiteral("Сообщение"), QStringLiteral("Настройки записаны и проверены."));
            } else {
                QStringList lines{QStringLiteral("Трекер хранит не то, что записано (переменная: записано -> в трекере):")};
                for (const auto& d : differences) lines << FromUtf8(d.Line());
                job->dialogs.Message(QStringLiteral("Проверка записи"), lines.join('\n'));
            }
        }
        if (job->after) job->after(true);
    };
    job->device.Start(std::move(op));
}

}  // namespace

void StartSafeWrite(DeviceThread& device, Dialogs& dialogs, const settings::SettingsImage& sent,
                    const QString& failureTitle, std::function<void(bool)> after) {
    auto job = std::make_shared<Job>(Job{device, dialogs, sent, failureTitle, std::move(after)});
    struct Held {
        std::uint32_t id = 0;
        std::string text;
        std::string saved;  // the backup's path, or the reason it is missing (UTF-8)
        bool ok = false;
    };
    auto held = std::make_shared<Held>();
    Operation backup;
    backup.status = QStringLiteral("Резервная копия настроек трекера...");
    backup.work = [held](device::Z51_Device& d, OperationControl&) {
        int result = d.ReadId(held->id);
        // The settings are read only if the id was, and a failure of either returns before any
        // backup, leaving `ok` false.
        if (result >= 0) result = d.ReadSettings(held->text);
        if (result < 0) return result;
        settings::SettingsImage image = settings::ImageFromSettingsText(held->text);
        std::filesystem::path path;
        // The backup file is named from the tracker's id and the current time; on error, its
        // message takes the place of the path.
        if (auto error = tools::WriteBackup(tools::BackupFolder(), held->id, std::time(nullptr), image, &path)) {
            held->saved = error->Message();
        } else {
            held->saved = settings::PathText(path);
            held->ok = true;
        }
        return result;
    };
    backup.done = [job, held](int result, const QString& failure) {
        // A stopped backup ends the whole job silently, without calling `after`.
        if (result == kOperationStopped) return;
        if (!held->ok) {
            // A device failure is reported through the operation's own text; a failed backup file
            // through the message kept in `saved`.
            const QString why = result < 0 ? failure : FromUtf8(held->saved);
            if (!job->dialogs.Ask(QStringLiteral("Внимание"),
                                  QStringLiteral("Резервную копию настроек трекера сохранить не удалось:\n") + why +
                                      QStringLiteral("\nЗаписать настройки без резервной копии?"),
                                  Buttons::OkCancel, DefaultAnswer::Safe)) {
                if (job->after) job->after(false);
                return;
            }
        }
        WriteAndVerify(job);
    };
    device.Start(std::move(backup));
}

}  // namespace z51::app
