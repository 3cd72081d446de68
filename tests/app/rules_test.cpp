// The rule list page, the rule editor and the ignition wizard, headless.

#include "app/MainWindow.h"
#include "pages/RuleEditDialog.h"
#include "pages/RulesPage.h"
#include "rules/Catalogue.h"
#include "settings/SettingsFile.h"
#include "settings/temp_dir.h"
#include "settings/test_images.h"
#include "support/device_pages.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <deque>

namespace z51::testing {
namespace {

using pages::RulesPage;
using settings::RuleRecord;

// Answers the editor from a queue: a rule for OK, none for cancel; records
// the captions and the rules it was preset with.
class ScriptedEditor final : public pages::RuleEditor {
public:
    // Records the caption and the rule as the page passed them before looking at the queue, so
    // presets show what the editor was opened with even when the answer is a cancel. An entry with
    // a rule overwrites the caller's rule and reports OK.
    bool Edit(const QString& caption, const settings::SettingsImage&, RuleRecord& rule) override {
        captions.push_back(caption);
        presets.push_back(rule);
        // Running out of answers acts as a cancel, so a page that asks for more edits than the
        // test scripted sees only refusals.
        if (answers.empty()) return false;
        const auto answer = answers.front();
        answers.pop_front();
        if (!answer) return false;
        rule = *answer;
        return true;
    }
    // Consumed front first, one entry per Edit call; an empty optional stands for cancel.
    std::deque<std::optional<RuleRecord>> answers;
    std::vector<QString> captions;
    std::vector<RuleRecord> presets;
};

struct RulePage {
    // Members are built in declaration order, so dialogs, settings and editor already exist when
    // page is constructed from them. ShowSettings fills the list before any test reads it.
    RulePage() : settings(settings::testing::DefaultImage()), page(nullptr, app::PageContext{settings, dialogs}) {
        page.SetEditor(&editor);
        page.ShowSettings();
    }
    // The row is a displayed row, not a slot: under a filter, displayed row 0 can show slot 1, as
    // in the Filters test.
    QStringList Row(int row) const {
        QStringList cells;
        const QTreeWidgetItem* item = page.List->topLevelItem(row);
        for (int c = 0; c < page.List->columnCount(); ++c) cells << item->text(c);
        return cells;
    }
    // Edit and delete act on the current item, so tests call this before them.
    void Select(int row) { page.List->setCurrentItem(page.List->topLevelItem(row)); }

    ScriptedDialogs dialogs;
    settings::SettingsImage settings;
    ScriptedEditor editor;
    RulesPage page;
};

TEST(RuleList, EmptyTableShowsFiftyFreeSlots) {
    RulePage p;
    ASSERT_EQ(p.page.List->topLevelItemCount(), 50);
    // The first four cells of slot 0: its number, then three blank cells.
    EXPECT_EQ(p.Row(0).mid(0, 4), (QStringList{"0", "", "", ""}));
    EXPECT_EQ(p.page.SelectedSlot(), 0);
    // The only row is a free slot, so the editor must not be opened at all.
    p.page.onEditRuleClicked();
    EXPECT_TRUE(p.editor.captions.empty()) << "a free slot is not edited";
    EXPECT_EQ(p.page.CheckLabel->text(), "Проверка правил: замечаний нет.");
}

TEST(RuleList, AddEditDelete) {
    RulePage p;
    p.editor.answers = {RuleRecord{2, 0x104, 0b0101}};
    p.page.onAddRuleClicked();
    EXPECT_EQ(p.editor.captions.back(), "Добавление события");
    EXPECT_EQ(p.settings.rules[0].event, 2);
    // Columns 3 to 6 are Mode0 to Mode3; mask 0b0101 has bits 0 and 2 set, giving "+", "-", "+",
    // "-".
    EXPECT_EQ(p.Row(0).mid(3, 4), (QStringList{"+", "-", "+", "-"}));
    EXPECT_TRUE(p.Row(0)[1].startsWith("DI2_On"));

    // The same pair again, whatever the modes: refused.
    p.editor.answers = {RuleRecord{2, 0x104, 0b0010}};
    // Event 2 with action 0x104 already sits in slot 0, so the rule is refused and slot 1 stays
    // free.
    p.page.onAddRuleClicked();
    EXPECT_EQ(p.dialogs.shown.back().text, "Выбранное Вами событие + действие уже имеется.");
    EXPECT_TRUE(p.settings.rules[1].IsFree());

    // The first answer serves the add, which lands in slot 1; the second serves the edit that
    // follows.
    p.editor.answers = {RuleRecord{3, 0x104, 0b1000}, RuleRecord{4, 0x600, 1}};
    p.page.onAddRuleClicked();
    p.Select(1);
    p.page.onEditRuleClicked();
    EXPECT_EQ(p.editor.captions.back(), "Изменение свойств события");
    // The editor was preset with the rule in slot 1 as stored (event 3), before the answer
    // replaced it.
    EXPECT_EQ(p.editor.presets.back().event, 3);
    EXPECT_EQ(p.settings.rules[1].event, 4);
    EXPECT_EQ(p.settings.rules[1].action, 0x600);

    p.Select(0);
    // Deleting slot 0 moves the later rules up: the event-4 rule from slot 1 now sits in slot 0,
    // and slot 1 is free.
    p.page.onDeleteRuleClicked();
    EXPECT_EQ(p.settings.rules[0].event, 4);
    EXPECT_TRUE(p.settings.rules[1].IsFree());
}

TEST(RuleList, FullTableRefusesANewRuleAfterTheEditor) {
    RulePage p;
    // Every slot gets a different event, so the table has no free slot and no duplicate pair.
    for (int i = 0; i < settings::kRuleCount; ++i) p.settings.rules[i] = {static_cast<std::int16_t>(i), 0x600, 1};
    // The image was changed directly, so the page must show it again before the add.
    p.page.ShowSettings();
    p.editor.answers = {RuleRecord{0x500, 0x104, 1}};
    // The editor still opens once; the full table is reported only after its answer.
    p.page.onAddRuleClicked();
    EXPECT_EQ(p.editor.captions.size(), 1u);
    EXPECT_EQ(p.dialogs.shown.back().text, "Достигнуто максимальное количество событий");
}

TEST(RuleList, Filters) {
    RulePage p;
    p.settings.rules[0] = {0x500, 0x104, 1};  // Command0: not a discrete input event
    p.settings.rules[1] = {2, 0x104, 2};      // DI2_On
    p.page.ShowSettings();
    // The discrete-input group keeps slot 1 and the 48 free slots (50 minus the two rules, plus
    // one), dropping the Command0 rule in slot 0.
    p.page.eventGroupBox->setCurrentIndex(1);  // "Дискретные входа"
    EXPECT_EQ(p.Row(0)[0], "1");
    EXPECT_EQ(p.page.List->topLevelItemCount(), 49) << "the DI rule and every free slot";
    p.page.eventGroupBox->setCurrentIndex(0);
    // Mask 2 has only bit 1 set, so only slot 1 passes the Mode1 filter; free slots do not pass
    // it.
    p.page.modeBox->setCurrentIndex(2);  // Mode1
    ASSERT_EQ(p.page.List->topLevelItemCount(), 1);
    EXPECT_EQ(p.Row(0)[0], "1");
}

// A rule whose codes no catalogue carries is shown with its raw codes and
// written back unchanged after other rules are edited.
TEST(RuleList, UnknownCodesSurviveARoundTrip) {
    TempDir dir;
    // CRLF line ends and slots 0 and 3 only; event 999 and action 4095 appear in no catalogue.
    const std::string file = "Event0=2\r\nEvent3=999\r\nAction0=260\r\nAction3=4095\r\nEAMode0=1\r\nEAMode3=5\r\n";
    WriteBytes(dir / "in.txt", file);
    RulePage p;
    // The test requires an empty result from both read and write.
    ASSERT_FALSE(settings::ReadSettingsFile(dir / "in.txt", p.settings).has_value());
    p.page.ShowSettings();
    EXPECT_EQ(p.Row(3)[1], "код 999 (неизвестен)");
    EXPECT_EQ(p.Row(3)[2], "код 4095 (неизвестен)");
    p.Select(0);
    p.editor.answers = {RuleRecord{2, 260, 3}};
    p.page.onEditRuleClicked();
    ASSERT_FALSE(settings::WriteSettingsFile(dir / "out.txt", p.settings).has_value());
    // Only the edited mode mask differs from the file read.
    std::string expected = file;
    // Nine characters is the length of "EAMode0=1"; the edit changed mask 1 to 3.
    expected.replace(expected.find("EAMode0=1"), 9, "EAMode0=3");
    EXPECT_EQ(ReadBytes(dir / "out.txt"), expected);
}

TEST(RuleList, CheckMarksARuleThatSendsAnEmptySms) {
    RulePage p;
    p.settings.rules[0] = {2, 0x001, 1};  // SMS1, which has neither number nor text
    // Only the number of SMS1 is set, so the remark names its empty text.
    settings::SetFieldText(p.settings.sms[1].number, "+79001234567");
    p.page.ShowSettings();
    EXPECT_EQ(p.Row(0)[7], "у SMS1 пустой текст");
    EXPECT_EQ(p.page.CheckLabel->text(), "Проверка правил: правил с замечаниями: 1.");
}

// The editor: a new rule and an existing one, a group node, OK without modes.
TEST(RuleEditor, ShowSelectAndOk) {
    ScriptedDialogs dialogs;
    settings::SettingsImage image = settings::testing::DefaultImage();
    // Gives Mode1 a name, so its list entry carries it in parentheses, while Mode0, with no name
    // set, shows bare.
    settings::SetFieldText(image.ModeName[1], "\xC3\xEE\xF0\xEE\xE4");  // "Город"
    pages::RuleEditDialog form(dialogs);
    form.settings = &image;
    // With no codes set, both trees select their root nodes and OK stays disabled.
    form.FormShow();
    EXPECT_EQ(form.EventTree->currentItem()->text(0), "СОБЫТИЯ");
    EXPECT_EQ(form.ActionTree->currentItem()->text(0), "ДЕЙСТВИЯ");
    EXPECT_TRUE(form.eventText->text().isEmpty());
    EXPECT_FALSE(form.okButton->isEnabled());
    EXPECT_EQ(form.ModeList->item(1)->text(), "Mode1 (Город)");
    EXPECT_EQ(form.ModeList->item(0)->text(), "Mode0");

    form.eventCode = 2;
    form.actionCode = 0x104;
    form.modeMask = 0;
    // FormShow selects the tree items that match the preset codes; 0x104 is the Log_Full entry.
    form.FormShow();
    EXPECT_TRUE(form.EventTree->currentItem()->text(0).startsWith("DI2_On"));
    EXPECT_EQ(pages::RuleEditDialog::EntryName(form.ActionTree->currentItem()->text(0)), "Log_Full");
    EXPECT_TRUE(form.okButton->isEnabled());
    form.onOkClicked();
    EXPECT_EQ(dialogs.shown.back().text, "Не выбран ни один режим.");
    // The refusal leaves the dialog unaccepted, so result() is still 0.
    EXPECT_EQ(form.result(), 0);
    form.ModeList->item(1)->setCheckState(Qt::Checked);
    form.ModeList->item(3)->setCheckState(Qt::Checked);
    form.onOkClicked();
    // Items 1 and 3 checked give 2 + 8 = 10.
    EXPECT_EQ(form.modeMask, 10);
    EXPECT_EQ(form.result(), QDialog::Accepted);

    // Selecting a group node clears the event code to -1, which disables OK again.
    form.EventTree->setCurrentItem(form.EventTree->topLevelItem(0)->child(0));  // a group node
    EXPECT_EQ(form.eventCode, -1);
    EXPECT_EQ(form.eventText->text(), "не выбрано");
    EXPECT_FALSE(form.okButton->isEnabled());
    // The name ends at the first " (", even when the quoted text holds parentheses of its own.
    EXPECT_EQ(pages::RuleEditDialog::EntryName("Command2 (\"x (y)\")"), "Command2");
}

// The ignition wizard from the main window: the two rules for the chosen input.
TEST(IgnitionWizard, AddsTheTwoRules) {
    ScriptedDialogs dialogs;
    device::MemoryPortStore store("/dev/z51-no-such-port");
    app::DeviceThread device(DeviceOn(store));
    // A zeroed image that has never been marked as loaded makes the wizard refuse before it asks
    // anything.
    settings::SettingsImage image = settings::ZeroImage();
    app::MainWindow form(device, dialogs, image, {QStringLiteral("ORTEX Z51"), QStringLiteral("000.009")});
    form.ChooseIgnitionInput = [] { return 3; };
    form.onAddIgnitionTriggered();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Перед запуском мастера необходимо загрузить\nнастройки из файла или устройства");

    // The assertions read this same image object, so the window is expected to write the rules
    // into it.
    image = settings::testing::DefaultImage();
    form.MarkLoaded();
    dialogs.answers = {true};
    form.onAddIgnitionTriggered();
    EXPECT_EQ(image.rules[0].event, 3);
    EXPECT_EQ(image.rules[0].action, 260);
    // Mask 15 sets bits 0 to 3, so both rules cover all four modes; action 260 is 0x104, the
    // Log_Full entry.
    EXPECT_EQ(image.rules[0].modeMask, 15);
    EXPECT_EQ(image.rules[1].event, 35);
    EXPECT_TRUE(form.addIgnitionAction->isEnabled());
}

}  // namespace
}  // namespace z51::testing
