// The rule table: adding, deleting, the ignition rules, and the rule check.

#include "rules/RuleTable.h"
#include "settings/test_images.h"

#include <gtest/gtest.h>

namespace z51::rules {
namespace {

using settings::RuleRecord;
using settings::SettingsImage;
using settings::testing::DefaultImage;

// Fills every one of the kRuleCount slots with a rule whose event equals its slot index. With no
// free slot left, the events show where each rule ends up after a shift.
SettingsImage Full() {
    SettingsImage image = DefaultImage();
    for (int i = 0; i < settings::kRuleCount; ++i) image.rules[i] = {static_cast<std::int16_t>(i), 0x600, 15};
    return image;
}

TEST(RuleTable, AddRefusesDuplicatesAndAFullTable) {
    SettingsImage image = DefaultImage();
    int slot = -1;
    // In the default image the first free slot is 0, and AddRule reports the slot it used through
    // the pointer.
    EXPECT_EQ(AddRule(image, {5, 0x104, 1}, &slot), AddResult::Added);
    EXPECT_EQ(slot, 0);
    // A rule counts as a duplicate by event and action alone, so a different mode mask does not
    // make it new.
    EXPECT_EQ(AddRule(image, {5, 0x104, 2}), AddResult::Duplicate) << "whatever its modes";
    SettingsImage full = Full();
    EXPECT_EQ(AddRule(full, {99, 0x104, 1}), AddResult::Full);
}

TEST(RuleTable, DeleteMovesLaterRulesUp) {
    SettingsImage image = Full();
    // Deleting slot 0 moves every later rule up by one: event 1 lands in slot 0 and event 49 in
    // slot 48. The last slot is left free with a zero mode mask.
    DeleteRule(image, 0);
    EXPECT_EQ(image.rules[0].event, 1);
    EXPECT_EQ(image.rules[48].event, 49);
    EXPECT_TRUE(image.rules[49].IsFree());
    EXPECT_EQ(image.rules[49].modeMask, 0);
}

TEST(RuleTable, IgnitionRules) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, RuleRecord>> before;  // slots set before; the rest free
        bool fillAll;
        int input;
        bool ok;
        std::vector<std::pair<int, RuleRecord>> after;
    };
    // For input 2 the on rule has event 2 and the off rule event 34; for input 3 the off rule is
    // 35. Both rules use action 0x104 and mode mask 15. In the second case the on rule of DI3
    // already sits in slot 0 and slots 1 to 3 are taken, so only the off rule is added: it is
    // expected in slot 5 while slot 4 stays free.
    const Case cases[] = {
        {"DI2 on an empty table", {}, false, 2, true, {{0, {2, 0x104, 15}}, {1, {34, 0x104, 15}}}},
        {"only the off rule of DI3 missing",
         {{0, {3, 0x104, 15}}, {1, {1, 1, 1}}, {2, {2, 2, 1}}, {3, {3, 3, 1}}},
         false,
         3,
         true,
         {{4, {-1, -1, 0}}, {5, {35, 0x104, 15}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsImage image = DefaultImage();
        // Slots not listed keep the default image's contents, which the table treats as free.
        for (const auto& [slot, rule] : c.before) image.rules[slot] = rule;
        // The result tells whether both the on and the off rule of the input are present
        // afterwards.
        EXPECT_EQ(AddIgnitionRules(image, c.input), c.ok);
        for (const auto& [slot, rule] : c.after) {
            EXPECT_EQ(image.rules[slot].event, rule.event) << slot;
            EXPECT_EQ(image.rules[slot].action, rule.action) << slot;
            EXPECT_EQ(image.rules[slot].modeMask, rule.modeMask) << slot;
        }
    }
    // Run twice: nothing more is added.
    SettingsImage twice = DefaultImage();
    AddIgnitionRules(twice, 4);
    // The second call finds both rules of DI4 already there, adds nothing and still returns true.
    EXPECT_TRUE(AddIgnitionRules(twice, 4));
    EXPECT_TRUE(twice.rules[2].IsFree());
    // Slot 10 the only free slot: the on rule goes there, the off rule finds none.
    SettingsImage one = Full();
    one.rules[10] = {-1, -1, 0};
    // The result is false, yet the on rule written into slot 10 stays: a half-added pair is not
    // rolled back.
    EXPECT_FALSE(AddIgnitionRules(one, 2));
    EXPECT_EQ(one.rules[10].event, 2);
    EXPECT_EQ(one.rules[11].event, 11) << "no used slot is overwritten";
    // Only slot 49 free: nothing is added.
    SettingsImage last = Full();
    last.rules[49] = {-1, -1, 0};
    // Unlike the slot 10 case, here not even the on rule is written into the last free slot.
    EXPECT_FALSE(AddIgnitionRules(last, 2));
    EXPECT_TRUE(last.rules[49].IsFree());
}

// Each finding from a settings image with exactly that fault; a sound rule
// gives none.
TEST(RuleCheck, EachFaultIsFound) {
    struct Case {
        const char* what;
        RuleRecord rule;
        void (*fault)(SettingsImage&);
        std::string line;  // empty: no finding
    };
    // Fills in every field the cases' actions read: SMS1 number and text, outgoing number 0, USSD
    // request 0, the Command2 text and timer 3's period. Each fault then breaks exactly one of
    // them, so any finding comes from that fault alone.
    const auto sound = [](SettingsImage& s) {
        settings::SetFieldText(s.sms[1].number, "+79001234567");
        settings::SetFieldText(s.sms[1].text, "Alarm");
        settings::SetFieldText(s.OutCommingNumber[0], "+79001234567");
        settings::SetFieldText(s.ussd[0].request, "*100#");
        settings::SetFieldText(s.Command[2], "open");
        s.timers[3].period = 60000;
    };
    // Every case uses event 0x500 + 2, which the findings name Command2; only the action and the
    // mode mask change from case to case.
    const Case cases[] = {
        {"sound SMS rule", {0x500 + 2, 0x001, 1}, nullptr, ""},
        {"SMS without number",
         {0x500 + 2, 0x001, 1},
         [](SettingsImage& s) { settings::SetFieldText(s.sms[1].number, ""); },
         "Правило 0: Command2, SMS1: у SMS1 не задан номер"},
        {"SMS without text",
         {0x500 + 2, 0x001, 1},
         [](SettingsImage& s) { settings::SetFieldText(s.sms[1].text, ""); },
         "Правило 0: Command2, SMS1: у SMS1 пустой текст"},
        {"call without number",
         {0x500 + 2, 0x400, 1},
         [](SettingsImage& s) { settings::SetFieldText(s.OutCommingNumber[0], ""); },
         "Правило 0: Command2, OUTCALL0: не задан номер 0 для звонка"},
        {"timer of period 0",
         {0x500 + 2, 0x623, 1},
         [](SettingsImage& s) { s.timers[3].period = 0; },
         "Правило 0: Command2, StartTimer3: у таймера 3 период 0"},
        {"command without text",
         {0x500 + 2, 0x104, 1},
         [](SettingsImage& s) { settings::SetFieldText(s.Command[2], ""); },
         "Правило 0: Command2, Log_Full: пустой текст команды Command2"},
        {"empty USSD request",
         {0x500 + 2, 0x410, 1},
         [](SettingsImage& s) { settings::SetFieldText(s.ussd[0].request, ""); },
         "Правило 0: Command2, USSD0: пустой USSD запрос 0"},
        {"no mode", {0x500 + 2, 0x104, 0}, nullptr, "Правило 0: Command2, Log_Full: не активно ни в одном режиме"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsImage image = DefaultImage();
        sound(image);
        if (c.fault) c.fault(image);
        // The rule goes into slot 0 after the fields are set, so every finding begins with
        // "Правило 0".
        image.rules[0] = c.rule;
        const auto findings = CheckRules(image);
        if (c.line.empty()) {
            // The streamed message is built only when the expectation fails, so front() is reached
            // only when findings is not empty.
            EXPECT_TRUE(findings.empty()) << findings.front().Line();
        } else {
            ASSERT_EQ(findings.size(), 1u);
            EXPECT_EQ(findings[0].Line(), c.line);
        }
    }
    SettingsImage twice = DefaultImage();
    // Event 2 with action 0x104 in slots 0 and 7, differing only in modes, counts as a repeat. It
    // is reported once, on the later slot, naming the earlier one.
    twice.rules[0] = {2, 0x104, 1};
    twice.rules[7] = {2, 0x104, 2};
    const auto findings = CheckRules(twice);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].Line(), "Правило 7: DI2_On, Log_Full: то же событие и действие, что в правиле 0");
}

}  // namespace
}  // namespace z51::rules
