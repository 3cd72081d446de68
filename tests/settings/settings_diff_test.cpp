// Settings compared variable by variable, write verification, and backups.

#include "settings/SettingsDiff.h"
#include "settings/TextFile.h"
#include "settings/temp_dir.h"
#include "settings/test_images.h"
#include "tools/SettingsBackups.h"

#include <gtest/gtest.h>

namespace z51::settings {
namespace {

using testing::DefaultImage;

TEST(SettingsDiff, DifferencesNamedAndDescribed) {
    SettingsImage a = DefaultImage(), b = DefaultImage();
    EXPECT_TRUE(DiffImages(a, b).empty());
    SetFieldText(b.sms[3].text, "Alarm");
    b.timers[2].period = 5000;
    const auto d = DiffImages(a, b);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].Line(), "TimerPeriod2 (таймер 2: период, мс): \"0\" -> \"5000\"");
    EXPECT_EQ(d[1].Line(), "SMS3_text (SMS 3: текст): \"\" -> \"Alarm\"");
    const std::pair<const char*, const char*> described[] = {
        {"EAMode17", "правило 17: режимы"},
        {"USSD2_Number", "USSD 2: номер для ответа"},
        {"AccesPointName", "APN (точка доступа)"},
        {"Command15", "текст команды 15"},
        {"NoSuch", ""},
    };
    for (const auto& [name, text] : described) EXPECT_EQ(VariableDescription(name), text) << name;
}

// What the tracker gives back against what was sent: equal, one value
// stored differently, and a text too long for the settings text.
TEST(SettingsDiff, VerifyWrite) {
    SettingsImage sent = DefaultImage();
    SetFieldText(sent.ServerPort, "8001");
    EXPECT_TRUE(VerifyWrite(sent, "ServerPort=8001\n").empty());
    const auto altered = VerifyWrite(sent, "ServerPort=9999\n");
    ASSERT_EQ(altered.size(), 1u);
    EXPECT_EQ(altered[0].name, "ServerPort");
    SetFieldText(sent.sms[0].text, std::string(60, 'x'));
    const auto longText = VerifyWrite(sent, "ServerPort=8001\n");
    ASSERT_EQ(longText.size(), 1u);
    EXPECT_EQ(longText[0].name, "SMS0_text");
    EXPECT_FALSE(longText[0].reason.empty());
}

TEST(Backups, NewestFiftyKeptPerTracker) {
    z51::testing::TempDir dir;
    SettingsImage image = DefaultImage();
    const std::int64_t t0 = 1765000000;
    for (int i = 0; i < 51; ++i) {
        ASSERT_FALSE(tools::WriteBackup(dir.path(), 7, t0 + i * 60, image, nullptr).has_value());
    }
    ASSERT_FALSE(tools::WriteBackup(dir.path(), 8, t0, image, nullptr).has_value());
    const auto backups = tools::ListBackups(dir.path());
    ASSERT_EQ(backups.size(), 51u);  // 50 of tracker 7, 1 of tracker 8
    EXPECT_EQ(backups.front().trackerId, 7u);
    EXPECT_EQ(backups.front().path.filename().string(), tools::BackupFileName(7, t0 + 50 * 60));
    for (const auto& b : backups) {
        EXPECT_NE(b.path.filename().string(), tools::BackupFileName(7, t0)) << "the oldest went";
    }
    // Two backups in one second are both kept.
    std::filesystem::path second;
    ASSERT_FALSE(tools::WriteBackup(dir.path(), 8, t0, image, &second).has_value());
    EXPECT_NE(second.filename().string(), tools::BackupFileName(8, t0));
}

// Files of other programs in the backup folder are passed over, whatever
// their names, and an id too large for a tracker is no backup.
TEST(Backups, StrangersInTheFolderArePassedOver) {
    z51::testing::TempDir dir;
    for (const char* name : {"копия настроек.txt", "z51-99999999999999999999-20261212-101010Z.txt", "z51-7-2026.txt"}) {
        z51::testing::WriteBytes(dir.path() / PathFromUtf8(name), "x");
    }
    SettingsImage image = DefaultImage();
    ASSERT_FALSE(tools::WriteBackup(dir.path(), 7, 1765000000, image, nullptr).has_value());
    const auto backups = tools::ListBackups(dir.path());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].trackerId, 7u);
}

}  // namespace
}  // namespace z51::settings
