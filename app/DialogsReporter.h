#pragma once
// The device link's reports shown as message boxes.

#include "app/Dialogs.h"
#include "app/TextCodec.h"
#include "device/Reporter.h"

namespace z51::app {

class DialogsReporter final : public device::Reporter {
public:
    explicit DialogsReporter(Dialogs& dialogs) : dialogs_(dialogs) {}
    void ShowMessage(const std::string& caption, const std::string& text) override {
        dialogs_.Message(FromUtf8(caption), FromUtf8(text));
    }

private:
    Dialogs& dialogs_;
};

}  // namespace z51::app
