#pragma once
// The rule editor: an event from the event tree, an action from the action
// tree and the modes in which the pair is active. It never writes the
// settings image; the rule list page presets it and takes the values back.

#include "settings/SettingsImage.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace z51::app {
class Dialogs;
}

namespace z51::pages {

class RuleEditDialog final : public QDialog {
    Q_OBJECT
public:
    RuleEditDialog(app::Dialogs& dialogs, QWidget* parent = nullptr);

    // Set before showing.
    const settings::SettingsImage* settings = nullptr;
    std::int16_t eventCode = -1;
    std::int16_t actionCode = -1;
    std::uint16_t modeMask = 0;

    // Fills the trees and the mode list from the values above.
    void FormShow();
    void EventTreeChange(QTreeWidgetItem* node);
    void ActionTreeChange(QTreeWidgetItem* node);
    void onOkClicked();

    // The text of a tree node up to its first "(", trimmed: the entry's name.
    static QString EntryName(const QString& nodeText);

    QTreeWidget* EventTree;
    QTreeWidget* ActionTree;
    QListWidget* ModeList;
    QLabel* eventText;
    QLabel* actionText;
    QPushButton* okButton;
    QPushButton* ButtonCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    app::Dialogs& dialogs_;
    void UpdateOk();
};

}  // namespace z51::pages
