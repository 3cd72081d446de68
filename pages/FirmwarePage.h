#pragma once
// The firmware update page: the tracker's version and id, the port list and
// port search, and the update of the tracker's firmware from the image the
// program carries. Every exchange runs on the device thread. Beyond a plain
// transfer, the update keeps a backup of the tracker's settings first, can
// be cancelled between fragments (no commit is sent then, so the old
// firmware stays), and after the restart waits for the tracker to come back.

#include "tools/FirmwareImage.h"
#include "tools/FirmwareUpdate.h"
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

namespace z51::pages {

class FirmwarePage final : public app::ToolPage {
    Q_OBJECT
public:
    FirmwarePage(QWidget* parent, app::PageContext context);

    // Fills the port list around the remembered port (the message view keeps its lines).
    void ShowSettings() override;
    // Leaving the page during an update asks first; the update is then abandoned.
    bool CanLeave() override;

    void onSetSerialClicked();  // "Set Serial" (service builds)
    void onVersionClicked();    // "Версия ПО"
    void onIdClicked();         // "ID номер"
    void onUpdateClicked();     // "Обновить"
    void onFindPortClicked();   // "Поиск порта"
    void onCancelClicked();     // "Отмена" during a transfer
    void onSaveImageClicked();
    void onPortChosen(const QString& text);

    bool Updating() const { return updating_; }
    // Where settings backups are kept: the user's data folder.
    static QString BackupFolder();
    QStringList MessageLines() const;

    QPushButton* setSerialButton;
    QPushButton* versionButton;
    QPushButton* idButton;
    QPushButton* updateButton;
    QPushButton* findPortButton;
    QPushButton* cancelButton;
    QPushButton* saveImageButton;
    QProgressBar* progressBar;
    QComboBox* portBox;
    QPlainTextEdit* messageView;

private:
    std::optional<tools::FirmwareImage> image_;
    bool updating_ = false;
    bool filling_ = false;  // the port list is being filled: not a user's choice

    void Append(const QString& line);
    void ShowError(const QString& caption, const QString& text);
    void EndUpdate();
    // What the window says once an update ended, by where it ended.
    void ShowOutcome(const tools::FirmwareUpdateOutcome& outcome, const QString& failure);

    class PageFrontEnd;
};

}  // namespace z51::pages
