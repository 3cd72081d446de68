#pragma once
// The contract every page of the page panel follows.
//
// A direct page (rule list, log, firmware, diagnostics) only shows things
// and writes its few changes at once. A settings page edits freely, marks
// itself modified ("Применить" is enabled), and stores its controls into the
// settings image only in Apply.

#include "device/SerialLink.h"
#include "settings/SettingsImage.h"
#include "ui/DeviceThread.h"
#include "ui/Dialogs.h"

#include <QFrame>

class QPushButton;

namespace z51::app {

// What a page gets from the main window: the settings image, the dialogs and
// the device thread (none: the page's tracker buttons do nothing).
struct PageContext {
    settings::SettingsImage& settings;
    Dialogs& dialogs;
    DeviceThread* device = nullptr;
    // The remembered port (the firmware page's port list writes it).
    device::PortNameStore* portStore = nullptr;
};

class Page : public QFrame {
    Q_OBJECT
public:
    Page(QWidget* parent, PageContext context);

    // Shows the current contents of the settings image.
    virtual void ShowSettings() = 0;
    // Stores the page into the settings image (settings pages); nothing on
    // direct pages.
    virtual void StoreSettings() {}
    // Asked before the page is left; false keeps it (a firmware update in
    // progress asks the user first).
    virtual bool CanLeave() { return true; }
    // True while the page holds edits that are not in the settings image.
    bool IsModified() const { return modified_; }

protected:
    void SetModifiedFlag(bool modified) { modified_ = modified; }
    settings::SettingsImage& Settings() { return context_.settings; }
    Dialogs& Dialogs_() { return context_.dialogs; }
    DeviceThread* Device() const { return context_.device; }
    device::PortNameStore* PortStore() { return context_.portStore; }

private:
    PageContext context_;
    bool modified_ = false;
};

// A page that works on the tracker (log, firmware, diagnostics): it starts
// its own operations on the device thread, and what it still has running or
// waiting when the page goes is abandoned, so nothing it sends back reaches
// a page that is gone. The window keeps these pages for its whole life, so
// their work goes on while another page is shown.
class ToolPage : public Page {
    Q_OBJECT
public:
    using Page::Page;
    ~ToolPage() override;

protected:
    // Starts an operation of this page, or queues it behind the one that
    // runs (nothing with no device). Its completion handler runs only while
    // the page exists.
    void StartOwn(Operation operation);
    // The operation running on the device thread is this page's.
    bool OwnsRunning() const { return Device() && Device()->RunningOwnedBy(this); }
};

class SettingsPage : public Page {
    Q_OBJECT
public:
    SettingsPage(QWidget* parent, PageContext context);

    void StoreSettings() override { Apply(); }
    // Reads, checks and stores the controls; ends with ShowSettings when all
    // is stored.
    virtual void Apply() = 0;
    void SetModified(bool modified);

    QPushButton* okButton() const { return buttonOK_; }

protected:
    // Edit handlers call this; nothing is stored until Apply.
    void MarkModified() { SetModified(true); }
    // Puts okButton under the page's own controls.
    void AddButtonRow();

private:
    QPushButton* buttonOK_;
};

}  // namespace z51::app
