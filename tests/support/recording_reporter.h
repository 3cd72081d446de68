#pragma once
// A reporter that keeps what the device link would show, as "caption|text".

#include "device/Reporter.h"

#include <string>
#include <vector>

namespace z51::testing {

class RecordingReporter final : public device::Reporter {
public:
    void ShowMessage(const std::string& caption, const std::string& text) override {
        shown.push_back(caption + "|" + text);
    }
    std::vector<std::string> shown;
};

}  // namespace z51::testing
