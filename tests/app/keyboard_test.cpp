// The window without a mouse: the tree's arrows choose a page, Tab goes
// through the page in the order of its layout, the keys of the tool bar's
// actions run them; and a value set through the accessibility interface,
// as dictation sets it, counts as an edit. Both end in the simulator.

#include "app/MainWindow.h"
#include "device/Z51Device.h"
#include "pages/ConnectionPage.h"
#include "serial/VcomLink.h"
#include "settings/SettingsImage.h"
#include "settings/test_images.h"
#include "support/device_pages.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace z51::testing {
namespace {

struct KeyboardWindow {
    explicit KeyboardWindow(const std::string& port)
        : link(port),
          store(port),
          device(DeviceOn(store)),
          settings(settings::ZeroImage()),
          window(device, dialogs, settings, {QStringLiteral("ORTEX Z51"), QStringLiteral("000.009")}) {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
    }
    // A key pressed on whatever has the keyboard focus.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : static_cast<QWidget*>(&window), static_cast<Qt::Key>(key), modifiers);
        QApplication::processEvents();  // what the key brought (a page shown) comes between keys
    }
    pages::ConnectionPage* Connection() const { return dynamic_cast<pages::ConnectionPage*>(window.CurrentPage()); }
    // What the simulated tracker holds now.
    std::string TrackerSettings() {
        device::MemoryPortStore reading(link);
        device::Z51_Device reader(std::make_unique<serial::VcomLink>(), &reading, nullptr);
        std::string text;
        EXPECT_EQ(reader.ReadSettings(text), device::Result::Ok);
        return text;
    }

    std::string link;
    ScriptedDialogs dialogs;
    device::MemoryPortStore store;  // used on the device thread only
    app::DeviceThread device;
    settings::SettingsImage settings;
    app::MainWindow window;
};

TEST(Keyboard, ReachesConnectionTypesAnApnAppliesAndWritesIt) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    KeyboardWindow k(sim.link());
    ASSERT_EQ(QApplication::focusWidget(), k.window.Tree()) << "the keyboard starts in the tree";

    k.dialogs.answers = {true};
    k.Key(Qt::Key_F5);  // load from the tracker
    k.device.WaitIdle();
    ASSERT_TRUE(k.window.SettingsLoaded());

    // Down the tree to "Связь": each step shows its page.
    for (int i = 0; i < 20 && k.window.Tree()->currentItem()->text(0) != QStringLiteral("Связь"); ++i) {
        k.Key(Qt::Key_Down);
    }
    ASSERT_EQ(k.window.Tree()->currentItem()->text(0), QStringLiteral("Связь"));
    pages::ConnectionPage* page = k.Connection();
    ASSERT_NE(page, nullptr);

    // Tab goes through the fields in the order of the page: the groups row
    // by row, each group's fields from the top.
    std::vector<QWidget*> reached;
    for (int i = 0; i < 60 && QApplication::focusWidget() != page->okButton(); ++i) {
        k.Key(Qt::Key_Tab);
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) reached.push_back(edit);
        if (QApplication::focusWidget() == page->apnEdit) {
            k.Key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(page->apnEdit, "keys.example");
        }
    }
    const std::vector<QWidget*> order{page->apnEdit,           page->loginEdit,      page->passwordEdit,
                                      page->serverIpEdit,      page->serverPortEdit, page->serverPasswordEdit,
                                      page->reconnectTimeEdit, page->pinEdit,        page->speakerVolumeEdit,
                                      page->micLevelEdit,      page->voxGainEdit,    page->minMicEnergyEdit,
                                      page->silencePeriodEdit};
    EXPECT_EQ(reached, order);
    ASSERT_EQ(QApplication::focusWidget(), page->okButton()) << "Tab reaches \"Применить\"";
    EXPECT_TRUE(page->IsModified());
    k.Key(Qt::Key_Space);  // "Применить"
    EXPECT_FALSE(page->IsModified());
    EXPECT_EQ(settings::FieldText(k.settings.AccesPointName), "keys.example");

    k.dialogs.answers = {true, true};
    k.Key(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);  // write to the tracker
    k.device.WaitIdle();
    EXPECT_EQ(k.dialogs.shown.back().text, "Настройки записаны и проверены.");
    EXPECT_NE(k.TrackerSettings().find("AccesPointName=keys.example\n"), std::string::npos);
}

TEST(Keyboard, AValueSetThroughTheAccessibilityInterfaceIsWritten) {
    SimProcess sim;
    ASSERT_TRUE(sim.ready());
    KeyboardWindow k(sim.link());
    k.dialogs.answers = {true};
    ASSERT_TRUE(k.window.LoadFromDevice());
    for (QTreeWidgetItemIterator it(k.window.Tree()); *it; ++it) {
        if ((*it)->text(0) == QStringLiteral("Связь")) k.window.Tree()->setCurrentItem(*it);
    }
    pages::ConnectionPage* page = k.Connection();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->IsModified());

    // As dictation sets it: through the field's accessible text interface.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(page->apnEdit);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("APN (точка доступа)"));
    field->setText(QAccessible::Value, QStringLiteral("spoken.example"));
    EXPECT_EQ(page->apnEdit->text(), QStringLiteral("spoken.example"));
    EXPECT_TRUE(page->IsModified()) << "what the user sees is what gets stored";
    EXPECT_TRUE(page->okButton()->isEnabled());

    // The write stores the page first (asked), then writes and checks.
    k.dialogs.answers = {true, true, true};
    k.window.onWriteToTrackerTriggered();
    k.device.WaitIdle();
    EXPECT_EQ(k.dialogs.shown.back().text, "Настройки записаны и проверены.");
    EXPECT_NE(k.TrackerSettings().find("AccesPointName=spoken.example\n"), std::string::npos);
}

}  // namespace
}  // namespace z51::testing
