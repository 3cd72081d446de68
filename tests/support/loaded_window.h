#pragma once
// The window, shown, with the settings loaded from a simulator of its own:
// what the checks that walk every page and dialog start from.

#include "app/MainWindow.h"
#include "settings/test_images.h"
#include "support/device_pages.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"

namespace z51::testing {

struct LoadedWindow {
    LoadedWindow()
        : store(sim.link()),
          device(DeviceOn(store)),
          settings(settings::ZeroImage()),
          window(device, dialogs, settings, {QStringLiteral("ORTEX Z51"), QStringLiteral("000.009")}) {
        window.show();
        loaded = sim.ready() && window.LoadFromDevice();
    }

    SimProcess sim;
    device::MemoryPortStore store;  // used on the device thread only
    app::DeviceThread device;
    ScriptedDialogs dialogs;
    settings::SettingsImage settings;
    app::MainWindow window;
    bool loaded = false;  // the simulator ran and the load succeeded
};

}  // namespace z51::testing
