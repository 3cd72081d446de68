#pragma once
// The rule table of the settings image as the rule list page and the
// ignition wizard change it, and the rule check: which rules cannot work as
// the user expects, and why.

#include "settings/SettingsImage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace z51::rules {

enum class AddResult {
    Added,
    Duplicate,  // a slot already holds this event with this action
    Full,       // no free slot
};

// Stores the rule in the first free slot, unless its event and action pair
// is already in the table or no slot is free.
AddResult AddRule(settings::SettingsImage& image, const settings::RuleRecord& rule, int* slot = nullptr);

// Moves every later rule one slot down and frees the last slot.
void DeleteRule(settings::SettingsImage& image, int slot);

// The two rules that log ignition on and off on input DI<input> (2 ... 5),
// each added unless present. False when a rule that was missing found no free
// slot (one stored before that stays).
inline constexpr std::int16_t kLogFull = 0x104;
bool AddIgnitionRules(settings::SettingsImage& image, int input);

struct RuleFinding {
    int slot;
    std::int16_t event;
    std::int16_t action;
    std::string reason;  // UTF-8

    // "Правило 3: Command2, SMS1: ..." for lists and z51ctl.
    std::string Line() const;
};

// Every rule in use that cannot work as the user expects: an SMS without
// number or text, a call without number, a timer of period 0, a command
// event without text, an empty USSD request, no mode, the same event and
// action as an earlier rule. In slot order.
std::vector<RuleFinding> CheckRules(const settings::SettingsImage& image);

}  // namespace z51::rules
