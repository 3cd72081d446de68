// The firmware update page against the simulator, headless, with scripted
// dialogs: the update end to end with its backup, the version questions,
// dropped fragments, cancel, the restart question and the port list.

#include "device/Z51Device.h"
#include "pages/FirmwarePage.h"
#include "serial/VcomLink.h"
#include "settings/temp_dir.h"
#include "support/device_pages.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"
#include "tools/FirmwareTransfer.h"
#include "ui/DeviceThread.h"

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

#include <chrono>

namespace z51::testing {
namespace {

using pages::FirmwarePage;

struct UpdatePage {
    explicit UpdatePage(const std::string& port, device::DeviceTimings timings = {})
        : store(port),
          pageStore(port),
          device(DeviceOn(store, timings)),
          settings(settings::ZeroImage()),
          page(nullptr, app::PageContext{settings, dialogs, &device, &pageStore}) {
        QObject::connect(&device, &app::DeviceThread::Report,
                         [this](const QString& c, const QString& t) { dialogs.Message(c, t); });
        page.ShowSettings();
    }
    QStringList Messages() const { return page.MessageLines(); }
    // What the tracker reports after a restart: the new firmware only after a commit.
    std::string VersionAfterRestart(const std::string& port) {
        device::MemoryPortStore direct(port);
        device::Z51_Device d(std::make_unique<serial::VcomLink>(), &direct, nullptr);
        d.Restart();
        std::string text;
        d.ReadVersion(text);
        return text;
    }

    ScriptedDialogs dialogs;
    device::MemoryPortStore store;      // the device thread's
    device::MemoryPortStore pageStore;  // the page's remembered port
    app::DeviceThread device;
    settings::SettingsImage settings;
    FirmwarePage page;
};

class UpdateFrame : public ::testing::Test {
protected:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        QDir(FirmwarePage::BackupFolder()).removeRecursively();
    }
};

// The whole update: a backup of the tracker's settings, 129 fragments, the
// commit, the restart and the tracker back with the new version.
TEST_F(UpdateFrame, UpdatesEndToEnd) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    UpdatePage p(sim.link());
    p.dialogs.answers = {true, true};  // start, restart
    p.page.onUpdateClicked();
    p.device.WaitIdle();
    const QStringList messages = p.Messages();
    EXPECT_EQ(messages.value(0), "Подготовка к обновлению, ждите ...");
    ASSERT_TRUE(messages.value(1).startsWith("Настройки трекера сохранены в файл: "))
        << messages.join('|').toStdString();
    const QString backup = messages.value(1).mid(QStringLiteral("Настройки трекера сохранены в файл: ").size());
    EXPECT_TRUE(backup.startsWith(FirmwarePage::BackupFolder()));
    EXPECT_TRUE(QFileInfo(backup).fileName().startsWith("z51-51000001-"));
    EXPECT_EQ(ReadBytes(backup.toStdString()),
              "AccesPointName=internet\r\nServerIP=192.168.10.5\r\nServerPort=8000\r\n");
    EXPECT_EQ(messages.value(2), "Загрузка новой версии программы ...");
    EXPECT_EQ(messages.value(3), "Загрузка закончена.");
    EXPECT_EQ(messages.value(4), "Перезагрузка, ожидание трекера ...");
    EXPECT_EQ(messages.value(5), "Трекер перезагружен, версия прошивки: 000.009");
    EXPECT_EQ(p.page.progressBar->maximum(), 129);
    EXPECT_EQ(p.page.progressBar->value(), 129);
    EXPECT_TRUE(p.page.updateButton->isEnabled());
    EXPECT_EQ(p.dialogs.shown.front().defaultAnswer, app::DefaultAnswer::Safe) << "the start defaults to Cancel";
}

// A tracker already at the image's version, or at a text-greater one, is
// asked about first; No sends nothing more.
TEST_F(UpdateFrame, CurrentVersionAsksFirst) {
    for (const char* version : {"000.009", "1"}) {
        SCOPED_TRACE(version);
        SimProcess sim({"--version", version});
        ASSERT_TRUE(sim.ready());
        UpdatePage p(sim.link());
        p.dialogs.answers = {true, false};
        p.page.onUpdateClicked();
        p.device.WaitIdle();
        EXPECT_EQ(p.dialogs.shown.back().text,
                  "Устройство уже содержит новейшую или равную версию.\n                         Обновлять или нет?");
        EXPECT_TRUE(p.Messages().isEmpty());
        EXPECT_FALSE(QDir(FirmwarePage::BackupFolder()).exists()) << "nothing was read for a backup";
        EXPECT_FALSE(p.page.Updating());
    }
}

// A fragment the tracker does not acknowledge ends the update; the next
// update goes through. (A one-second reply time-out keeps it quick.)
TEST_F(UpdateFrame, DroppedFragmentThenASecondUpdate) {
    SimProcess sim({"--drop-fragment", "3"});
    ASSERT_TRUE(sim.ready());
    device::DeviceTimings quick;
    quick.reply = std::chrono::milliseconds(1000);
    UpdatePage p(sim.link(), quick);
    p.dialogs.answers = {true};
    p.page.onUpdateClicked();
    p.device.WaitIdle();
    EXPECT_TRUE(p.dialogs.shown.back().text.startsWith("Ошибка при передачи данных"));
    EXPECT_TRUE(p.Messages().contains("Обновление отменено."));
    EXPECT_TRUE(p.page.updateButton->isEnabled());

    p.dialogs.answers = {true, false};  // start; no restart now
    p.page.onUpdateClicked();
    p.device.WaitIdle();
    EXPECT_EQ(p.Messages().back(), "Загрузка закончена.");
    EXPECT_EQ(p.VersionAfterRestart(sim.link()), "ORTEX Z51\n000.009\nsim");
}

// Cancel between fragments sends no commit: the old firmware stays. And
// declining the restart sends no restart.
TEST_F(UpdateFrame, CancelSendsNoCommitAndNoRestartWithoutOk) {
    SimProcess sim({"--baud", "115200"});
    ASSERT_TRUE(sim.ready());
    UpdatePage p(sim.link());
    p.dialogs.answers = {true};
    p.page.onUpdateClicked();
    while (p.page.progressBar->value() < 5) Spin(10);
    EXPECT_TRUE(p.page.cancelButton->isEnabled());
    p.page.onCancelClicked();
    p.device.WaitIdle();
    EXPECT_TRUE(p.Messages().contains("Обновление отменено."));
    EXPECT_LT(p.page.progressBar->value(), 100);
    EXPECT_EQ(p.VersionAfterRestart(sim.link()), "ORTEX Z51\n000.008\nsim");
}

TEST_F(UpdateFrame, DecliningTheRestartSendsNone) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    UpdatePage p(sim.link());
    p.dialogs.answers = {true, false};
    p.page.onUpdateClicked();
    p.device.WaitIdle();
    EXPECT_EQ(p.dialogs.shown.back().text,
              "Новая версия програмы загружена.\nДля применения нужна перезагрузка.\nПерегрузить прибор сейчас ?");
    // Without a restart the tracker still runs the old firmware.
    device::MemoryPortStore direct(sim.link());
    device::Z51_Device d(std::make_unique<serial::VcomLink>(), &direct, nullptr);
    std::string text;
    ASSERT_EQ(d.ReadVersion(text), device::Result::Ok);
    EXPECT_EQ(text, "ORTEX Z51\n000.008\nsim");
}

// "Обновить" while another exchange runs says why it does not start.
TEST_F(UpdateFrame, BusyTrackerIsSaidNotSwallowed) {
    UpdatePage p("/dev/z51-no-such-port");
    const HeldOperation held;
    p.device.Start(held.Make(QStringLiteral("Чтение журнала...")));
    p.page.onUpdateClicked();
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    EXPECT_EQ(
        p.dialogs.shown[0].text,
        "Трекер занят (Чтение журнала...). Обновление можно начать, когда обмен закончится или будет остановлен.");
    held.Release();
    p.device.WaitIdle();
}

// Opening the page remembers no port: only the user's choice does.
TEST_F(UpdateFrame, OpeningThePageRemembersNoPort) {
    UpdatePage p("");
    EXPECT_EQ(p.pageStore.Load(), "");
    p.page.ShowSettings();
    EXPECT_EQ(p.pageStore.Load(), "") << "shown as a proposal at most, never written";
}

// The remembered port is always in the list; choosing or typing a port
// remembers it and the running device uses it at once.
TEST_F(UpdateFrame, PortChoiceTakesEffect) {
    SimProcess sim({"--id", "4242"});
    ASSERT_TRUE(sim.ready());
    UpdatePage p("/dev/z51-no-such-port");
    EXPECT_EQ(p.page.portBox->currentData().toString(), "/dev/z51-no-such-port");
    p.page.portBox->setEditText(QString::fromStdString(sim.link()));
    EXPECT_EQ(p.pageStore.Load(), sim.link());
    p.page.onIdClicked();
    p.device.WaitIdle();
    EXPECT_EQ(p.Messages().back(), "Идентификационный номер:4242");
    p.page.onVersionClicked();
    p.device.WaitIdle();
    EXPECT_EQ(p.Messages().back(), "Версия прошивки : 000.008");
}

}  // namespace
}  // namespace z51::testing
