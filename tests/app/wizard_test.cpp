// The quick setup wizard, headless with scripted answers.

#include "app/DifferencesDialog.h"
#include "app/MainWindow.h"
#include "app/QuickSetupWizard.h"
#include "platform/BackupFolder.h"
#include "settings/temp_dir.h"
#include "settings/test_images.h"
#include "support/device_pages.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"
#include "tools/SettingsBackups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

namespace z51::testing {
namespace {

using app::QuickSetupWizard;

struct WizardRig {
    explicit WizardRig(const std::string& port = "/dev/z51-no-such-port")
        : store(port),
          device(DeviceOn(store)),
          settings(settings::ZeroImage()),
          form(device, dialogs, settings, {QStringLiteral("ORTEX Z51"), QStringLiteral("000.009")}),
          wizard(*form.Wizard()) {}
    // Walks to the last page with a server and its password typed in.
    void ToLastPage() {
        wizard.ownServerButton->click();
        wizard.ServerIPEdit->setText("gps.example.net");
        wizard.PasswordEdit->setText("secret");
        for (int i = 0; i < 3; ++i) wizard.onNextClicked();
    }
    ScriptedDialogs dialogs;
    device::MemoryPortStore store;
    app::DeviceThread device;
    settings::SettingsImage settings;
    app::MainWindow form;
    QuickSetupWizard& wizard;
};

TEST(Wizard, OperatorsFillTheirAccessPoints) {
    WizardRig r;
    struct Case {
        int row;
        QString apn, login, password;
    };
    const Case cases[] = {{0, "internet.mts.ru", "mts", "mts"},
                          {1, "internet", "", ""},
                          {2, "internet.beeline.ru", "beeline", "beeline"}};
    for (const Case& c : cases) {
        r.wizard.operatorList->setCurrentRow(c.row);
        r.wizard.onOperatorChosen();
        EXPECT_EQ(r.wizard.apnEdit->text(), c.apn);
        EXPECT_EQ(r.wizard.loginEdit->text(), c.login);
        EXPECT_EQ(r.wizard.passwordEdit->text(), c.password);
        EXPECT_FALSE(r.wizard.apnEdit->isEnabled());
    }
    r.wizard.manualApnButton->click();
    EXPECT_TRUE(r.wizard.apnEdit->isEnabled());
    EXPECT_FALSE(r.wizard.operatorList->isEnabled());
}

// Input that would leave the tracker unable to work stops "Далее >" with a
// message naming the field.
TEST(Wizard, RefusesWhatCannotWork) {
    struct Case {
        const char* what;
        int page;
        std::function<void(QuickSetupWizard&)> enter;
        QString message;
    };
    const Case cases[] = {
        {"empty manual access point", 0,
         [](QuickSetupWizard& w) {
             w.manualApnButton->click();
             w.apnEdit->clear();
         },
         "Адрес точки доступа не указан: без него трекер не выйдет в интернет."},
        {"password placeholder", 1, [](QuickSetupWizard& w) { w.ortexServerButton->click(); },
         "Надо указать пароль для доступа к серверу."},
        {"placeholder typed as the password", 1,
         [](QuickSetupWizard& w) { w.PasswordEdit->setText(QuickSetupWizard::kPasswordPlaceholder); },
         "Надо указать пароль для доступа к серверу."},
        {"maker's server placeholder", 1,
         [](QuickSetupWizard& w) {
             w.ortexServerButton->click();
             w.PasswordEdit->setText("p");
         },
         "Адрес сервера производителя программе не известен: вместо него стоит заглушка «example.invalid», с ней "
         "трекер не передаст данные. Выберите «Другой сервер» и введите адрес, который дал поставщик трекера."},
        {"character outside code page 1251", 0,
         [](QuickSetupWizard& w) {
             w.manualApnButton->click();
             w.apnEdit->setText(QString::fromUtf8("ап€😀"));
         },
         "Адрес: символ, которого нет в кодовой странице 1251. Трекер такой текст не примет; исправьте его."},
        // The box takes no more than the 34 characters a line of the
        // settings text carries after "ServerPassword="; the rest is split.
        {"server password split", 1,
         [](QuickSetupWizard& w) {
             w.ownServerButton->click();
             w.ServerIPEdit->setText("h");
             w.PasswordEdit->setText("a;" + QString(40, 'b'));
         },
         "Пароль сервера: запятая или точка с запятой: трекер разделит текст на части."},
        {"port not a number", 1,
         [](QuickSetupWizard& w) {
             w.ownServerButton->click();
             w.PasswordEdit->setText("p");
             w.ServerPortEdit->setText("80a");
         },
         "Номер порта сервера должен быть числом от 1 до 65535."},
        {"port 0", 1,
         [](QuickSetupWizard& w) {
             w.ownServerButton->click();
             w.PasswordEdit->setText("p");
             w.ServerPortEdit->setText("0");
         },
         "Номер порта сервера должен быть числом от 1 до 65535."},
        {"port 70000", 1,
         [](QuickSetupWizard& w) {
             w.ownServerButton->click();
             w.PasswordEdit->setText("p");
             w.ServerPortEdit->setText("70000");
         },
         "Номер порта сервера должен быть числом от 1 до 65535."},
        {"PIN of six digits", 2, [](QuickSetupWizard& w) { w.PinEdit->setText("123456"); },
         "PIN код должен состоять ровно из 4 цифр."},
        {"PIN with a letter", 2, [](QuickSetupWizard& w) { w.PinEdit->setText("12a4"); },
         "PIN код должен состоять ровно из 4 цифр."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WizardRig r;
        r.wizard.ownServerButton->click();
        r.wizard.ServerIPEdit->setText("gps.example.net");
        r.wizard.PasswordEdit->setText("secret");
        c.enter(r.wizard);
        r.wizard.ShowPage(c.page);
        r.wizard.onNextClicked();
        EXPECT_EQ(r.wizard.Page(), c.page);
        ASSERT_EQ(r.dialogs.shown.size(), 1u);
        EXPECT_EQ(r.dialogs.shown[0].text, c.message);
    }
}

// The password field shows where the password is as a grey placeholder, and
// the maker's server stands in the address until the user gives the real one.
TEST(Wizard, PlaceholdersAreNoValues) {
    WizardRig r;
    EXPECT_TRUE(r.wizard.PasswordEdit->text().isEmpty());
    EXPECT_EQ(r.wizard.PasswordEdit->placeholderText(), QuickSetupWizard::kPasswordPlaceholder);
    r.wizard.PasswordEdit->setText("typed");
    r.wizard.ortexServerButton->click();
    EXPECT_TRUE(r.wizard.PasswordEdit->text().isEmpty());
}

// The last page says that everything else returns to its defaults, and how
// many variables that changes against the settings in the window; the list
// is one click away.
TEST(Wizard, LastPageSaysWhatItResets) {
    WizardRig r;
    r.settings = settings::testing::DefaultImage();
    std::strcpy(r.settings.InCommingNumber[0], "+79001234567");
    std::strcpy(r.settings.sms[3].text, "Alarm");
    r.form.MarkLoaded();
    r.ToLastPage();
    ASSERT_EQ(r.wizard.Page(), 3);
    const QStringList changes = r.wizard.PendingChanges();
    EXPECT_TRUE(r.wizard.ResetNote->text().contains("вернутся к значениям по умолчанию"));
    EXPECT_TRUE(r.wizard.ResetNote->text().endsWith(QStringLiteral("изменится переменных: %1.").arg(changes.size())))
        << r.wizard.ResetNote->text().toStdString();
    EXPECT_TRUE(changes.filter("InCommingNumber0").size() == 1);
    EXPECT_TRUE(changes.filter("SMS3_text").size() == 1);
    r.wizard.ShowChanges->click();
    EXPECT_EQ(r.dialogs.shown.back().title, "Изменения настроек");
    EXPECT_TRUE(r.dialogs.shown.back().text.contains("InCommingNumber0"));
}

// Finishing while the tracker is busy: the write waits its turn and is done
// once the other exchange ends; the wizard's entry is off meanwhile.
TEST(Wizard, FinishDuringALongOperationWritesAfterIt) {
    TempDir dir;
    SimProcess sim({"--state", QString::fromStdString((dir / "state.txt").string())});
    ASSERT_TRUE(sim.ready());
    WizardRig r(sim.link());
    const HeldOperation held;
    r.device.Start(held.Make(QStringLiteral("Чтение журнала...")));
    EXPECT_FALSE(r.form.showWizardAction->isEnabled());
    EXPECT_FALSE(r.form.showWizardToolAction->isEnabled());
    r.ToLastPage();
    r.dialogs.answers = {false};  // no restart now
    r.wizard.onFinishClicked();
    EXPECT_EQ(r.device.Queued(), 1) << "the write waits its turn";
    held.Release();
    r.device.WaitIdle();
    ASSERT_GE(r.dialogs.shown.size(), 1u);
    EXPECT_EQ(r.dialogs.shown.at(0).text, "Настройки записаны и проверены.");
    EXPECT_NE(ReadBytes(dir / "state.txt").find("ServerPassword=secret\n"), std::string::npos);
    EXPECT_TRUE(r.form.showWizardAction->isEnabled());
}

// Finishing without writing: the image is the defaults plus the answers,
// the four rules of the initial state, the caption says unsaved.
TEST(Wizard, FinishWithoutWriting) {
    WizardRig r;
    r.settings.rules[20] = {2, 0x104, 1};  // replaced with everything else
    r.ToLastPage();
    EXPECT_EQ(r.wizard.Page(), 3);
    r.wizard.writeToTrackerBox->setChecked(false);
    r.wizard.onFinishClicked();
    const settings::RuleRecord expected[] = {
        {0x200, 0x204, 255}, {0x408, 0x104, 255}, {0x330, 0x604, 255}, {0x408, 0x600, 255}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.settings.rules[i].event, expected[i].event) << i;
        EXPECT_EQ(r.settings.rules[i].action, expected[i].action) << i;
        EXPECT_EQ(r.settings.rules[i].modeMask, 255) << i;
    }
    EXPECT_TRUE(r.settings.rules[20].IsFree());
    EXPECT_EQ(r.settings.RuleCount, 4);
    EXPECT_EQ(settings::FieldText(r.settings.AccesPointName), "internet.mts.ru");
    EXPECT_EQ(settings::FieldText(r.settings.ServerPassword), "secret");
    EXPECT_EQ(settings::FieldText(r.settings.ServerPort), "0465");
    EXPECT_EQ(settings::FieldText(r.settings.ServerIP), "gps.example.net");
    EXPECT_EQ(r.settings.timers[0].period, 60000);
    EXPECT_TRUE(r.form.windowTitle().endsWith(" - файл настроек не сохранен"));
    EXPECT_TRUE(r.form.SettingsLoaded());
    EXPECT_TRUE(r.dialogs.shown.empty()) << "no contact with the tracker, no message";
    EXPECT_EQ(r.form.Tree()->currentItem()->text(0), "Связь") << "\"Открыть в редакторе\" shows the settings";

    // With "15 мин" the state timer's rule comes second; without the editor
    // box the current page stays.
    r.form.Tree()->setCurrentItem(r.form.Tree()->topLevelItem(0));
    r.wizard.statePeriodBox->setCurrentIndex(3);
    r.wizard.openInEditorBox->setChecked(false);
    r.wizard.onFinishClicked();
    EXPECT_EQ(r.settings.timers[1].period, 900000);
    EXPECT_EQ(r.settings.rules[1].event, 0x201);
    EXPECT_EQ(r.settings.RuleCount, 5);
    EXPECT_EQ(r.form.Tree()->currentItem()->text(0), "ORTEX Z51");
}

// Writing to the simulator: it then holds the wizard's settings; a failed
// write keeps the result in the window.
TEST(Wizard, FinishWithWriting) {
    TempDir dir;
    SimProcess sim({"--state", QString::fromStdString((dir / "state.txt").string())});
    ASSERT_TRUE(sim.ready());
    WizardRig r(sim.link());
    r.ToLastPage();
    r.dialogs.answers = {false};  // no restart now
    r.wizard.onFinishClicked();
    r.device.WaitIdle();
    EXPECT_EQ(r.dialogs.shown.at(0).text, "Настройки записаны и проверены.");
    EXPECT_EQ(r.dialogs.shown.at(1).text,
              "Для применения изменений необходима перезагрузка.\nПерегрузить прибор сейчас ?");
    const std::string state = ReadBytes(dir / "state.txt");
    EXPECT_NE(state.find("AccesPointName=internet.mts.ru\n"), std::string::npos) << state;
    EXPECT_NE(state.find("ServerPassword=secret\n"), std::string::npos);

    // No tracker: said at once; writing without a backup is not offered,
    // since nothing could be written either.
    WizardRig failing;
    failing.ToLastPage();
    failing.wizard.onFinishClicked();
    failing.device.WaitIdle();
    ASSERT_EQ(failing.dialogs.shown.size(), 1u);
    EXPECT_EQ(failing.dialogs.shown[0].title, "Ошибка записи в трекер");
    EXPECT_TRUE(failing.dialogs.shown[0].text.startsWith("Устройство не подключено или занято"));
    EXPECT_EQ(settings::FieldText(failing.settings.AccesPointName), "internet.mts.ru") << "the result stays";
    EXPECT_TRUE(failing.form.windowTitle().endsWith(" - файл настроек не сохранен"));
}

}  // namespace
}  // namespace z51::testing

namespace z51::testing {
namespace {

// The window's side of the safety: a write verified against the simulator,
// one that stores a value differently reported, a backup taken before each
// write and restored; the comparison with a file goes to the variable's page.
TEST(SettingsSafety, VerifyBackupRestoreCompare) {
    TempDir dir;
    SimProcess sim({"--alter", "ServerPort=9999"});
    ASSERT_TRUE(sim.ready());
    WizardRig r(sim.link());
    r.settings = settings::testing::DefaultImage();
    settings::SetFieldText(r.settings.ServerPort, "8001");
    r.form.MarkLoaded();
    r.dialogs.answers = {true};
    r.form.onWriteToTrackerTriggered();
    r.device.WaitIdle();
    ASSERT_FALSE(r.dialogs.shown.empty());
    EXPECT_EQ(r.dialogs.shown.back().title, "Проверка записи");
    EXPECT_TRUE(r.dialogs.shown.back().text.contains("ServerPort (порт сервера): \"8001\" -> \"9999\""));
    EXPECT_EQ(settings::FieldText(r.settings.ServerPort), "8001") << "the window keeps what the user had";

    // The backup of what the tracker held before is offered for restoring.
    const auto backups = tools::ListBackups(tools::BackupFolder());
    ASSERT_FALSE(backups.empty());
    EXPECT_EQ(backups.front().trackerId, 51000001u);
    r.form.ChooseBackup = [&] { return std::optional<QString>(QString::fromStdString(backups.front().path.string())); };
    r.form.onRestoreBackupTriggered();
    EXPECT_EQ(settings::FieldText(r.settings.ServerPort), "8000") << "the simulator's settings before the write";
    EXPECT_TRUE(r.form.windowTitle().endsWith(" - файл настроек не сохранен"));

    WriteBytes(dir / "other.txt", "ServerPort=8000\r\nEvent0=2\r\nAction0=260\r\nEAMode0=1\r\n");
    r.dialogs.texts = {QString::fromStdString((dir / "other.txt").string())};
    int rows = -1;
    r.form.ShowDiff = [&](app::DifferencesDialog& form) {
        rows = form.Table->rowCount();
        form.onRowDoubleClicked(0);
    };
    r.form.onCompareWithFileTriggered();
    EXPECT_GT(rows, 0);
    EXPECT_EQ(r.form.Tree()->currentItem()->text(0), "События");
}

}  // namespace
}  // namespace z51::testing
