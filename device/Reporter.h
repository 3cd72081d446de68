#pragma once
// The device link's way to tell the user something (the port's failure
// messages, the result of the port scan) without knowing about windows: the
// configurator shows a message box, the command-line tool prints a line.

#include <string>

namespace z51::device {

class Reporter {
public:
    virtual ~Reporter() = default;
    // Texts are UTF-8.
    virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
};

}  // namespace z51::device
