#pragma once
// Settings compared variable by variable: two images (two files, a file and
// the tracker), and a write checked against what the tracker then holds.
// Each variable is named, described and shown with both values.

#include "settings/SettingsImage.h"
#include "settings/SettingsText.h"

#include <string>
#include <vector>

namespace z51::settings {

struct VariableDifference {
    std::string name;         // "SMS3_text"
    std::string description;  // "SMS 3: текст" (UTF-8)
    std::string first;        // the value in the first image (code page 1251 for texts)
    std::string second;
    std::string reason;  // UTF-8, empty for a plain difference

    // "SMS3_text (SMS 3: текст): "a" -> "b"" in UTF-8, for lists and z51ctl.
    std::string Line() const;
};

// What the variable is for, in a few Russian words ("Таймер 2: период, мс").
std::string VariableDescription(const std::string& name);

// Every variable whose value differs, in table order.
std::vector<VariableDifference> DiffImages(SettingsImage& first, SettingsImage& second);

// A write checked: `sent` is the image whose text went to the tracker,
// `readBack` the settings text the tracker then gave. Every variable that
// differs, and every variable the text could not carry (a line of 50
// characters or more), with its reason.
std::vector<VariableDifference> VerifyWrite(SettingsImage& sent, const std::string& readBack);

}  // namespace z51::settings
