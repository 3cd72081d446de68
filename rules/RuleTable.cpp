/*
 * Edits and checks the rule table held in a settings image. AddRule, DeleteRule and
 * AddIgnitionRules change the rules array in place. CheckRules walks every slot whose event and
 * action are both set, and CheckOne adds one finding per problem, looking up the SMS, phone,
 * timer, USSD and command settings that the rule's codes point into. A finding's Line turns its
 * codes back into catalogue names.
 */
#include "rules/RuleTable.h"
#include "rules/CodeBases.h"

#include "rules/Catalogue.h"
#include "settings/UserText.h"

namespace z51::rules {

using settings::FieldText;
using settings::kRuleCount;
using settings::RuleRecord;
using settings::SettingsImage;

namespace {

// A cleared slot: event and action -1, no mode bits. DeleteRule puts it into the slot left over at
// the end.
constexpr RuleRecord kFreeRule{-1, -1, 0};

// Maps a code onto an index in a block of count codes starting at first. With first 40 and count
// 4, code 42 gives n 2 and true, and code 44 gives n 4 and false. n is written even when the
// result is false.
bool InRange(std::int16_t code, int first, int count, int& n) {
    n = code - first;
    return n >= 0 && n < count;
}

// The reasons one rule cannot work, from the settings it refers to.
void CheckOne(const SettingsImage& s, int slot, std::vector<RuleFinding>& out) {
    const RuleRecord& r = s.rules[slot];
    const auto add = [&](std::string reason) { out.push_back({slot, r.event, r.action, std::move(reason)}); };
    int n = 0;
    if (InRange(r.action, codes::kSendSms, settings::kSmsCount, n)) {
        if (FieldText(s.sms[n].number).empty())
            add(settings::Fill(Z51_TR("rules", "у SMS%1 не задан номер"), {std::to_string(n)}));
        if (FieldText(s.sms[n].text).empty())
            add(settings::Fill(Z51_TR("rules", "у SMS%1 пустой текст"), {std::to_string(n)}));
    }
    if (InRange(r.action, codes::kCallNumber, settings::kPhoneCount, n) && FieldText(s.OutCommingNumber[n]).empty()) {
        add(settings::Fill(Z51_TR("rules", "не задан номер %1 для звонка"), {std::to_string(n)}));
    }
    if (InRange(r.action, codes::kRestartTimer, settings::kTimerCount, n) && s.timers[n].period == 0) {
        add(settings::Fill(Z51_TR("rules", "у таймера %1 период 0"), {std::to_string(n)}));
    }
    if (InRange(r.action, codes::kUssdRequest, settings::kUssdCount, n) && FieldText(s.ussd[n].request).empty()) {
        add(settings::Fill(Z51_TR("rules", "пустой USSD запрос %1"), {std::to_string(n)}));
    }
    if (InRange(r.event, codes::kCommandReceived, settings::kCommandCount, n) && FieldText(s.Command[n]).empty()) {
        add(settings::Fill(Z51_TR("rules", "пустой текст команды Command%1"), {std::to_string(n)}));
    }
    // Only the low four bits of modeMask are tested; a rule with none of them set gets this
    // finding.
    if ((r.modeMask & 0x0F) == 0) add(Z51_TR("rules", "не активно ни в одном режиме"));
    // Only earlier slots are compared, so of two identical rules only the later one is reported,
    // and only once, against the first match.
    for (int earlier = 0; earlier < slot; ++earlier) {
        const RuleRecord& e = s.rules[earlier];
        if (e.event == r.event && e.action == r.action) {
            add(settings::Fill(Z51_TR("rules", "то же событие и действие, что в правиле %1"),
                               {std::to_string(earlier)}));
            break;
        }
    }
}

std::string CodeName(const Catalogue& catalogue, std::int16_t code) {
    const std::string name = catalogue.FindName(code);
    // A code the catalogue does not know is shown as its number.
    return name.empty() ? std::to_string(code) : name;
}

}  // namespace

AddResult AddRule(SettingsImage& image, const RuleRecord& rule, int* slot) {
    // The duplicate test runs over every slot, free ones included, before any slot is taken.
    for (const RuleRecord& r : image.rules) {
        if (r.event == rule.event && r.action == rule.action) return AddResult::Duplicate;
    }
    for (int i = 0; i < kRuleCount; ++i) {
        if (image.rules[i].IsFree()) {
            image.rules[i] = rule;
            if (slot) *slot = i;
            return AddResult::Added;
        }
    }
    return AddResult::Full;
}

void DeleteRule(SettingsImage& image, int slot) {
    if (slot < 0 || slot >= kRuleCount) return;
    // The remaining rules keep their order, and every rule after the deleted one moves down one
    // slot number.
    for (int i = slot; i < kRuleCount - 1; ++i) image.rules[i] = image.rules[i + 1];
    image.rules[kRuleCount - 1] = kFreeRule;
}

bool AddIgnitionRules(SettingsImage& image, int input) {
    const auto on = static_cast<std::int16_t>(input);
    // The off event is the input number plus 0x20; both rules use kLogFull with mode mask 15.
    const auto off = static_cast<std::int16_t>(0x20 + input);
    bool hasOn = false, hasOff = false;
    for (const RuleRecord& r : image.rules) {
        hasOn = hasOn || (r.event == on && r.action == kLogFull);
        hasOff = hasOff || (r.event == off && r.action == kLogFull);
    }
    // For the wizard a slot is free when either of its codes is -1, and only
    // slots 0 ... 48 are looked at for the first rule.
    const auto freeFrom = [&](int from) {
        for (int i = from; i < kRuleCount; ++i) {
            if (image.rules[i].event == -1 || image.rules[i].action == -1) return i;
        }
        return -1;
    };
    const int first = freeFrom(0);
    // If there is no free slot, or the first free slot is the last one, the wizard stops before
    // anything is written.
    if (first < 0 || first >= kRuleCount - 1) return false;
    if (!hasOn) image.rules[first] = {on, kLogFull, 15};
    if (!hasOff) {
        // After the first free slot even when the on rule did not need it.
        const int slot = freeFrom(first + 1);
        if (slot < 0) return false;
        image.rules[slot] = {off, kLogFull, 15};
    }
    return true;
}

std::string RuleFinding::Line() const {
    return settings::Fill(Z51_TR("rules", "Правило %1: %2, %3: %4"),
                          {std::to_string(slot), CodeName(Events(), event), CodeName(Actions(), action), reason});
}

std::vector<RuleFinding> CheckRules(const SettingsImage& image) {
    std::vector<RuleFinding> findings;
    for (int slot = 0; slot < kRuleCount; ++slot) {
        const RuleRecord& r = image.rules[slot];
        if (r.event == -1 || r.action == -1) continue;  // free or half-filled: nothing runs
        CheckOne(image, slot, findings);
    }
    return findings;
}

}  // namespace z51::rules
