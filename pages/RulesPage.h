#pragma once
// The rule list page: the tracker's 50 rules (event, action, modes) with
// filters by event group, action group and mode; adding, editing and
// deleting through the rule editor, written into the settings image at once.
// Each rule that cannot work as the user expects is marked with the reason,
// and a line under the list counts them.

#include "settings/SettingsImage.h"
#include "ui/Page.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace z51::pages {

// Shows the rule editor for one rule; true (and the rule changed) on OK.
class RuleEditor {
public:
    virtual ~RuleEditor() = default;
    virtual bool Edit(const QString& caption, const settings::SettingsImage& image, settings::RuleRecord& rule) = 0;
};

class RulesPage final : public app::Page {
    Q_OBJECT
public:
    RulesPage(QWidget* parent, app::PageContext context);
    ~RulesPage() override;

    void ShowSettings() override;
    void onAddRuleClicked();
    void onEditRuleClicked();
    void onDeleteRuleClicked();
    void ListChange();

    // Replaces the dialog editor (tests script their own).
    void SetEditor(RuleEditor* editor) { editor_ = editor; }
    // The slot of the selected row, or -1.
    int SelectedSlot() const;

    QComboBox* modeBox;         // modes
    QComboBox* eventGroupBox;   // event groups
    QComboBox* actionGroupBox;  // action groups
    QTreeWidget* List;
    QLabel* eventText;
    QLabel* actionText;
    QLabel* eventCaption;
    QLabel* actionCaption;
    QLabel* CheckLabel;  // how many rules the check marks
    QPushButton* editRuleButton;
    QPushButton* deleteRuleButton;
    QPushButton* addRuleButton;

private:
    std::unique_ptr<RuleEditor> dialogEditor_;
    RuleEditor* editor_;
};

}  // namespace z51::pages
