#pragma once
// The settings text: name=value lines, each followed by a line feed, that the
// tracker receives and returns. Only variables off their defaults are listed,
// and only lines short enough for the tracker's line buffer.

#include "settings/ValueList.h"

#include <string>
#include <string_view>
#include <vector>

namespace z51::settings {

// A line of this many characters or more is left out of the settings text.
inline constexpr std::size_t kSettingsTextLineLimit = 50;

// The lines of every variable off its default, in table order, whatever their
// length (the settings file keeps them all).
std::vector<std::string> NonDefaultLines(AbstractValueList& values);

struct SettingsText {
    std::string text;                  // what goes to the tracker
    std::vector<std::string> omitted;  // non-default lines too long to send
};

SettingsText BuildSettingsText(AbstractValueList& values);

// The most characters a text variable named `name` can send: its line,
// "name=value", must stay under kSettingsTextLineLimit.
std::size_t LongestSendable(const std::string& name);

// A text the settings text cannot carry: sent without its line, the
// tracker would set the variable to its default (an empty text).
struct UncarriedValue {
    std::string name;
    std::size_t length = 0;   // characters it holds
    std::size_t longest = 0;  // characters its line can carry
};

// Every value of the image the settings text cannot carry, in table order.
std::vector<UncarriedValue> UncarriedValues(SettingsImage& image);

// Why a write holding such values is refused before anything is sent,
// naming each variable and its longest length (UTF-8, several lines).
std::string UncarriedRefusal(const std::vector<UncarriedValue>& values);

// Resets the image to its defaults and applies the text received from the
// tracker. False when the text holds no line at all.
bool ReadSettingsText(AbstractValueList& values, std::string_view text);

// The settings a text from the tracker stands for: the zero image with the
// defaults and the text's variables applied.
SettingsImage ImageFromSettingsText(std::string_view text);

}  // namespace z51::settings
