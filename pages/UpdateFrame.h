#pragma once
// The firmware update page: the tracker's version and id, the port list and
// port search, and the update of the tracker's firmware from the image the
// program carries. Every exchange runs on the device thread. Beyond a plain
// transfer, the update keeps a backup of the tracker's settings first, can
// be cancelled between fragments (no commit is sent then, so the old
// firmware stays), and after the restart waits for the tracker to come back.

#include "tools/FirmwareImage.h"
#include "ui/DeviceThread.h"
#include "ui/Page.h"

#include <QString>

#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace z51::tools {

class TUpdateFrame final : public app::TToolPage {
    Q_OBJECT
public:
    TUpdateFrame(QWidget* parent, app::PageContext context);

    // Fills the port list around the remembered port (the message view keeps its lines).
    void Update() override;
    // Leaving the page during an update asks first; the update is then abandoned.
    bool CanLeave() override;

    void Button2Click();       // "Set Serial" (service builds)
    void Button3Click();       // "Версия ПО"
    void Button4Click();       // "ID номер"
    void Button5Click();       // "Обновить"
    void Button6Click();       // "Поиск порта"
    void CancelButtonClick();  // "Отмена" during a transfer
    void SaveBlowButtonClick();
    void ComboBox1Change(const QString& text);

    bool Updating() const { return updating_; }
    // Where settings backups are kept: the user's data folder.
    static QString BackupFolder();
    QStringList MessageLines() const;

    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QPushButton* CancelButton;
    QPushButton* SaveBlowButton;
    QProgressBar* SaveProgress;
    QComboBox* ComboBox1;
    QPlainTextEdit* Memo1;

private:
    std::optional<FirmwareImage> image_;
    bool updating_ = false;
    bool filling_ = false;  // the port list is being filled: not a user's choice

    void Append(const QString& line);
    void ShowError(const QString& caption, const QString& text);
    void EndUpdate();
    // The steps of an update, each after the previous one's answer.
    void CheckVersion(const std::string& trackerVersion);
    void KeepBackup();
    void Transfer();
    void RestartAndWait();
};

}  // namespace z51::tools
