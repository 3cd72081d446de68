#pragma once
// Writing settings to the tracker safely, on the device thread: first a
// backup of what the tracker holds (the user is asked when none can be
// taken), then the write, then a read-back compared variable by variable
// with what was sent. The outcome is said plainly: written and checked,
// written with the differences listed, written but unverified, or failed.

#include "settings/SettingsImage.h"
#include "ui/DeviceThread.h"
#include "ui/Dialogs.h"

#include <functional>

namespace z51::app {

// `sent` is copied: the window's settings may change while this runs.
// `failureTitle` is the title of a failed write's message.
void StartSafeWrite(DeviceThread& device, Dialogs& dialogs, const settings::SettingsImage& sent,
                    const QString& failureTitle, std::function<void(bool written)> after = {});

}  // namespace z51::app
