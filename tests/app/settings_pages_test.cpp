// The connection page and the inputs and outputs page, headless: each
// control to its variable and back, the message mask bit by bit, range
// refusals that store nothing cut, and variables no control shows.

#include "pages/ConnectionPage.h"
#include "pages/InputsOutputsPage.h"
#include "settings/test_images.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

namespace z51::testing {
namespace {

using pages::ConnectionPage;
using pages::InputsOutputsPage;
using settings::FieldText;
using settings::SettingsImage;

template <typename P>
struct On {
    On() : page(nullptr, app::PageContext{image, dialogs}) { page.ShowSettings(); }
    ScriptedDialogs dialogs;
    SettingsImage image = settings::testing::DefaultImage();
    P page;
};

TEST(ConnectFrame, EachControlToItsVariableAndBack) {
    struct Case {
        const char* what;
        QLineEdit* ConnectionPage::*edit;
        QString typed;
        std::function<std::string(SettingsImage&)> stored;
        std::string expected;
        QString shownAfter;
    };
    const Case cases[] = {
        {"APN: the box takes the 34 characters its line carries", &ConnectionPage::apnEdit, QString(60, 'a'),
         [](SettingsImage& s) { return std::string(FieldText(s.AccesPointName)); }, std::string(34, 'a'),
         QString(34, 'a')},
        {"login", &ConnectionPage::loginEdit, "user",
         [](SettingsImage& s) { return std::string(FieldText(s.AccesLogin)); }, "user", "user"},
        {"password", &ConnectionPage::passwordEdit, "pw",
         [](SettingsImage& s) { return std::string(FieldText(s.AccesPassword)); }, "pw", "pw"},
        {"server", &ConnectionPage::serverIpEdit, "10.0.0.1",
         [](SettingsImage& s) { return std::string(FieldText(s.ServerIP)); }, "10.0.0.1", "10.0.0.1"},
        {"port", &ConnectionPage::serverPortEdit, "8001",
         [](SettingsImage& s) { return std::string(FieldText(s.ServerPort)); }, "8001", "8001"},
        {"server password", &ConnectionPage::serverPasswordEdit, "secret",
         [](SettingsImage& s) { return std::string(FieldText(s.ServerPassword)); }, "secret", "secret"},
        {"PIN cut to 4", &ConnectionPage::pinEdit, "123456",
         [](SettingsImage& s) { return std::string(FieldText(s.PinCod)); }, "1234", "1234"},
        {"redial period", &ConnectionPage::reconnectTimeEdit, " 60000 ",
         [](SettingsImage& s) { return std::to_string(s.RepitConnectTime); }, "60000", "60000"},
        {"redial period shown unsigned", &ConnectionPage::reconnectTimeEdit, "4294967295",
         [](SettingsImage& s) { return std::to_string(s.RepitConnectTime); }, "-1", "4294967295"},
        {"volume", &ConnectionPage::speakerVolumeEdit, "55",
         [](SettingsImage& s) { return std::to_string(s.SpeakerVolume); }, "55", "55"},
        {"microphone", &ConnectionPage::micLevelEdit, "15", [](SettingsImage& s) { return std::to_string(s.MicLevel); },
         "15", "15"},
        {"voxGain", &ConnectionPage::voxGainEdit, "-5", [](SettingsImage& s) { return std::to_string(s.voxGain); },
         "-5", "-5"},
        {"minMicEnergy", &ConnectionPage::minMicEnergyEdit, "30",
         [](SettingsImage& s) { return std::to_string(s.minMicEnergy); }, "30", "30"},
        {"sampSlncePrd", &ConnectionPage::silencePeriodEdit, "9",
         [](SettingsImage& s) { return std::to_string(s.sampSlncePrd); }, "9", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        On<ConnectionPage> p;
        (p.page.*c.edit)->setText(c.typed);
        p.page.Apply();
        EXPECT_TRUE(p.dialogs.shown.empty()) << p.dialogs.shown.front().text.toStdString();
        EXPECT_EQ(c.stored(p.image), c.expected);
        EXPECT_EQ((p.page.*c.edit)->text(), c.shownAfter);
        EXPECT_FALSE(p.page.IsModified());
    }
}

// Every changeable box sets its own bit; the size follows; disabled boxes
// keep their stored bits.
TEST(ConnectFrame, MessageMaskBitByBit) {
    On<ConnectionPage> p;
    p.image.Protocol = 1;
    p.image.MessageMask = 0;
    p.page.ShowSettings();
    EXPECT_EQ(p.page.messageSizeLabel->text(), "Всего: 21 байт");
    EXPECT_FALSE(p.page.maskPartBox->isChecked());
    const int bits[29] = {31, 30, 29, 28, 27, 8,  9, 10, 11, 12, 13, 14, 15, 16, 17,
                          18, 19, 20, 21, 22, 23, 0, 1,  2,  3,  4,  5,  6,  7};
    const int bytes[29] = {1, 4, 4, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4};
    for (int i = 0; i < 29; ++i) {
        SCOPED_TRACE(i + 1);
        QCheckBox* box = p.page.partBoxes[static_cast<std::size_t>(i)];
        if (!box->isEnabled()) continue;
        p.image.MessageMask = 0;
        p.page.ShowSettings();
        box->click();
        EXPECT_TRUE(p.page.maskPartBox->isChecked());
        EXPECT_EQ(p.page.messageSizeLabel->text(), QStringLiteral("Всего: %1 байт").arg(25 + bytes[i]));
        p.page.Apply();
        EXPECT_EQ(static_cast<std::uint32_t>(p.image.MessageMask), 1u << bits[i]);
    }
    EXPECT_EQ(ConnectionPage::MessageSize(0xF8F00F03u), 61) << "the default mask";
    EXPECT_EQ(ConnectionPage::MessageSize(0xF8FFFFFFu), 101) << "every box: within the 120-byte limit";
    // A disabled box (analogue input 5) keeps its stored bit through Apply.
    p.image.MessageMask = 1 << 13;
    p.page.ShowSettings();
    p.page.Apply();
    EXPECT_EQ(p.image.MessageMask, 1 << 13);
}

TEST(ConnectFrame, ProtocolShowsTheComposition) {
    On<ConnectionPage> p;
    p.image.Protocol = 0;
    p.page.ShowSettings();
    EXPECT_TRUE(p.page.messagePartsBox->isHidden());
    p.page.protocolBox->setCurrentIndex(1);
    p.page.onProtocolOrPartsChanged();
    EXPECT_FALSE(p.page.messagePartsBox->isHidden());
    EXPECT_TRUE(p.page.IsModified());
}

// A number that does not fit its variable (or the label's own limit) is
// refused with the field and the range named; nothing is stored cut.
TEST(SettingsPages, RangeRefusals) {
    {
        On<ConnectionPage> p;
        p.page.speakerVolumeEdit->setText("70000");
        p.page.Apply();
        ASSERT_EQ(p.dialogs.shown.size(), 1u);
        EXPECT_EQ(p.dialogs.shown[0].text,
                  "Громкость динамика, (%): значение 70000 вне допустимого диапазона 0 … 100.");
        EXPECT_EQ(p.image.SpeakerVolume, 70);
        EXPECT_EQ(p.page.speakerVolumeEdit->text(), "70000") << "the typed value stays to be corrected";
        EXPECT_TRUE(p.page.speakerVolumeEdit->hasSelectedText());
    }
    {
        On<ConnectionPage> p;
        p.page.reconnectTimeEdit->setText("5000000000");
        p.page.Apply();
        ASSERT_EQ(p.dialogs.shown.size(), 1u);
        EXPECT_TRUE(p.dialogs.shown[0].text.contains("вне допустимого диапазона -2147483648 … 4294967295"));
    }
    {
        On<ConnectionPage> p;
        p.page.minMicEnergyEdit->setText("abc");
        p.page.Apply();
        EXPECT_EQ(p.dialogs.shown.back().text, "abc  не является целым числом.");
    }
    {
        On<InputsOutputsPage> p;
        p.page.AnalogGrid->item(3, 2)->setText("70000");
        p.page.Apply();
        ASSERT_EQ(p.dialogs.shown.size(), 1u);
        EXPECT_EQ(p.dialogs.shown[0].text, "AI3, High set (mV): значение 70000 вне допустимого диапазона 0 … 65535.");
        EXPECT_EQ(p.image.AnalogHiSet[3], 0);
    }
    {
        On<InputsOutputsPage> p;
        p.page.AnalogGrid->item(5, 3)->setText("256");
        p.page.Apply();
        EXPECT_EQ(p.dialogs.shown.back().text, "Значение фильтра должно быть в диапазоне 0...255");
    }
}

// A page checks everything before it stores anything: a refused number
// leaves the texts typed before it, and everything else, as they were.
TEST(SettingsPages, RefusalStoresNothing) {
    On<ConnectionPage> p;
    p.page.apnEdit->setText("internet");
    p.page.voxGainEdit->setText("5");
    p.page.minMicEnergyEdit->setText("abc");
    p.page.Apply();
    EXPECT_EQ(p.dialogs.shown.back().text, "abc  не является целым числом.");
    EXPECT_EQ(std::string(FieldText(p.image.AccesPointName)), "");
    EXPECT_EQ(p.image.voxGain, 0);

    On<InputsOutputsPage> io;
    io.page.countPeriodEdit->setText("123");
    io.page.AnalogGrid->item(5, 3)->setText("256");
    io.page.Apply();
    EXPECT_EQ(io.image.CountPeriodSet, 0);
}

// A value outside its limit that the user did not touch (as a tracker may
// hold it) is shown marked and kept: other edits still apply; only a
// changed value is refused.
TEST(SettingsPages, UntouchedValueOutsideItsLimitDoesNotTrapThePage) {
    On<ConnectionPage> p;
    p.image.SpeakerVolume = 120;
    p.page.ShowSettings();
    EXPECT_TRUE(p.page.speakerVolumeEdit->toolTip().contains("вне допустимого диапазона 0 … 100"));
    p.page.apnEdit->setText("internet");
    p.page.Apply();
    EXPECT_TRUE(p.dialogs.shown.empty());
    EXPECT_EQ(std::string(FieldText(p.image.AccesPointName)), "internet");
    EXPECT_EQ(p.image.SpeakerVolume, 120);
    p.page.speakerVolumeEdit->setText("150");
    p.page.Apply();
    EXPECT_EQ(p.dialogs.shown.back().text, "Громкость динамика, (%): значение 150 вне допустимого диапазона 0 … 100.");
    EXPECT_EQ(p.image.SpeakerVolume, 120);
}

// The same for a server port that is no port number (read from a file).
TEST(SettingsPages, UntouchedServerPortDoesNotTrapThePage) {
    On<ConnectionPage> p;
    settings::SetFieldText(p.image.ServerPort, "http");
    p.page.ShowSettings();
    p.page.apnEdit->setText("internet");
    p.page.Apply();
    EXPECT_TRUE(p.dialogs.shown.empty());
    EXPECT_EQ(std::string(FieldText(p.image.AccesPointName)), "internet");
    EXPECT_EQ(std::string(FieldText(p.image.ServerPort)), "http");
}

// The connection page checks its texts as the grid pages do: a character
// outside code page 1251 is refused with the field named and nothing
// stored; a text cut, too long for the settings text, or holding a comma
// or semicolon is stored and marked.
TEST(ConnectFrame, TextsCheckedAsEverywhere) {
    On<ConnectionPage> p;
    p.page.apnEdit->setText(QString::fromUtf8("ап€😀"));
    p.page.loginEdit->setText("user");
    p.page.Apply();
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    EXPECT_EQ(
        p.dialogs.shown[0].text,
        "APN (точка доступа): символ, которого нет в кодовой странице 1251. Трекер такой текст не примет; исправьте его.");
    EXPECT_EQ(std::string(FieldText(p.image.AccesPointName)), "");
    EXPECT_EQ(std::string(FieldText(p.image.AccesLogin)), "") << "nothing stored";

    // The box takes the 34 characters a line carries after "AccesPointName=".
    p.page.apnEdit->setText(QString(40, 'a'));
    p.page.serverPasswordEdit->setText("a;b");    // the tracker splits at ;
    p.page.loginEdit->setText(QString(20, 'u'));  // the box takes 15
    p.page.Apply();
    EXPECT_EQ(p.dialogs.shown.size(), 1u);
    EXPECT_EQ(p.page.apnEdit->maxLength(), 34);
    EXPECT_EQ(std::string(FieldText(p.image.AccesPointName)), std::string(34, 'a'));
    EXPECT_TRUE(p.page.apnEdit->toolTip().isEmpty());
    EXPECT_EQ(p.page.serverPasswordEdit->toolTip(), "запятая или точка с запятой: трекер разделит текст на части");
    EXPECT_EQ(std::string(FieldText(p.image.AccesLogin)), std::string(15, 'u'));
    EXPECT_TRUE(p.page.passwordEdit->toolTip().isEmpty());

    // A longer value from a file is shown whole and marked, never cut by the box.
    settings::SetFieldText(p.image.AccesPointName, std::string(40, 'b'));
    p.page.ShowSettings();
    EXPECT_EQ(p.page.apnEdit->text(), QString(40, 'b'));
    EXPECT_EQ(p.page.apnEdit->toolTip(), "строка «AccesPointName=…» длиннее 49 символов: в трекер не попадёт");
}

TEST(IOFrame, EachControlToItsVariableAndKeepsTheUnseenBits) {
    On<InputsOutputsPage> p;
    p.image.CountersMode = 0x20;  // a bit no box shows
    p.image.OutputEnable = 0x1F;  // output 4 has no box
    p.image.ModeCAN = 1;
    p.page.ShowSettings();
    EXPECT_EQ(p.page.canBox->currentText(), "Протокол FMS: уровень топлива в AI12, расход топлива в С0.");
    p.page.CountModeC1->click();
    p.page.outputList->item(2)->setCheckState(Qt::Unchecked);
    p.page.countPeriodEdit->setText("1000");
    p.page.countStartEdit->setText("10");
    p.page.countStopEdit->setText("2");
    p.page.speedInputFilterEdit->setText("40");
    p.page.slowInputFilterEdit->setText("");
    p.page.AnalogGrid->item(0, 1)->setText("");
    p.page.AnalogGrid->item(0, 2)->setText("12000");
    p.page.AnalogGrid->item(0, 3)->setText("5");
    p.page.rs485Box->setCurrentIndex(3);
    p.page.slowInputFilterEdit->setText("300");
    p.page.Apply();
    EXPECT_TRUE(p.dialogs.shown.empty());
    EXPECT_EQ(p.image.CountersMode, 0x22);
    EXPECT_EQ(p.image.OutputEnable, 0x1B);
    EXPECT_EQ(p.image.CountPeriodSet, 1000);
    EXPECT_EQ(p.image.CountStartSet, 10);
    EXPECT_EQ(p.image.CountStopSet, 2);
    EXPECT_EQ(p.image.SpeedInputFilter, 40);
    EXPECT_EQ(p.image.SlowInputFilter, 300);
    EXPECT_EQ(p.image.AnalogLowSet[0], 0);
    EXPECT_EQ(p.page.AnalogGrid->item(0, 1)->text(), "0");
    EXPECT_EQ(static_cast<std::uint16_t>(p.image.AnalogHiSet[0]), 12000);
    EXPECT_EQ(p.image.AnalogFiltr[0], 5);
    EXPECT_EQ(p.image.ModeRS485, 3);
    EXPECT_FALSE(p.page.IsModified());
}

}  // namespace
}  // namespace z51::testing
