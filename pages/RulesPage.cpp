/*
 * Lists the settings image's rule slots in a table, filtered by mode and by event and action
 * group, with the rule check's findings marked on the rows they concern. Rules are edited through
 * a RuleEditor. ShowSettings rebuilds the whole table from the image and runs after every change
 * and every filter switch. ListChange then updates the buttons and the description below the table
 * from the selected row. Adding, editing and deleting change the image directly through Settings()
 * and the rules functions. The dialog editor is made once with the page and reused for every edit.
 */
#include "pages/RulesPage.h"

#include "pages/RuleEditDialog.h"
#include "rules/Catalogue.h"
#include "rules/RuleTable.h"
#include "ui/TextCodec.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace z51::pages {

using namespace z51::rules;

namespace {

// The check's column, after "#", event, action and the mode columns; ShowSettings sets its header
// last, after the mode captions.
constexpr int kCheckColumn = 7;

// The editor as a modal dialog, made once per page.
class DialogRuleEditor final : public RuleEditor {
public:
    DialogRuleEditor(app::Dialogs& dialogs, QWidget* owner) : form_(dialogs, owner) {}
    // Presets the dialog from the rule and blocks in exec. On accept, the rule is replaced by the
    // dialog's codes and mask and true is returned. On cancel, the rule is left untouched and
    // false is returned.
    bool Edit(const QString& caption, const settings::SettingsImage& image, settings::RuleRecord& rule) override {
        form_.setWindowTitle(caption);
        form_.settings = &image;
        form_.eventCode = rule.event;
        form_.actionCode = rule.action;
        form_.modeMask = rule.modeMask;
        if (form_.exec() != QDialog::Accepted) return false;
        // The dialog's 16-bit mask is narrowed to the record's 8-bit field here.
        rule = {form_.eventCode, form_.actionCode, static_cast<std::uint8_t>(form_.modeMask)};
        return true;
    }

private:
    RuleEditDialog form_;
};

// The user's name for mode k when one is set, otherwise "Mode" and its number. The same text is
// used for the column headers and for the mode filter's entries.
QString ModeCaption(const settings::SettingsImage& image, int k) {
    const QString name = app::FromCp1251(settings::FieldText(image.ModeName[k]));
    return name.isEmpty() ? QStringLiteral("Mode%1").arg(k) : name;
}

// A filter box whose drop-down shows at most the given number of rows before scrolling.
QComboBox* Filter(const char* name, int visible) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxVisibleItems(visible);
    return box;
}

}  // namespace

RulesPage::RulesPage(QWidget* parent, app::PageContext context)
    : Page(parent, context),
      dialogEditor_(std::make_unique<DialogRuleEditor>(context.dialogs, this)),
      editor_(dialogEditor_.get()) {
    setObjectName(QStringLiteral("RulesPage"));
    auto* layout = new QVBoxLayout(this);

    // Labels above their boxes, so the group names fit the page's width.
    auto* filters = new QGridLayout;
    eventGroupBox = Filter("eventGroupBox", 15);
    actionGroupBox = Filter("actionGroupBox", 15);
    modeBox = Filter("modeBox", 5);
    const auto caption = [](const QString& text, QWidget* box) {
        auto* label = new QLabel(text);
        label->setBuddy(box);  // the filter's name for a screen reader
        return label;
    };
    filters->addWidget(caption(tr("Фильт событий"), eventGroupBox), 0, 0);
    filters->addWidget(eventGroupBox, 1, 0);
    filters->addWidget(caption(tr("Фильт действий"), actionGroupBox), 0, 1);
    filters->addWidget(actionGroupBox, 1, 1);
    filters->addWidget(caption(tr("Фильтр  режимов"), modeBox), 0, 2);
    filters->addWidget(modeBox, 1, 2);
    filters->setColumnStretch(0, 3);
    filters->setColumnStretch(1, 3);
    filters->setColumnStretch(2, 2);
    layout->addLayout(filters);

    // Item 0 of each group filter means "all", and item g + 1 is catalogue group g; ShowSettings
    // undoes the shift by subtracting one.
    eventGroupBox->addItem(tr("Все события"));
    for (int g = 0; g < Events().GroupCount(); ++g) eventGroupBox->addItem(app::FromUtf8(Events().GroupName(g)));
    actionGroupBox->addItem(tr("Все действия"));
    for (int g = 0; g < Actions().GroupCount(); ++g) actionGroupBox->addItem(app::FromUtf8(Actions().GroupName(g)));
    // These mode entries are only placeholders. ShowSettings renames item 1 onward with the
    // image's mode captions each time it runs.
    modeBox->addItems({tr("Все режимы"), QStringLiteral("Mode0"), QStringLiteral("Mode1"), QStringLiteral("Mode2"),
                       QStringLiteral("Mode3")});

    List = new QTreeWidget;
    List->setObjectName(QStringLiteral("List"));
    List->setAccessibleName(tr("Правила"));
    List->setRootIsDecorated(false);
    List->setUniformRowHeights(true);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting stays off so rows keep slot order, and the row position that ShowSettings restores
    // after a rebuild keeps its meaning.
    List->setSortingEnabled(false);
    List->setAlternatingRowColors(true);
    layout->addWidget(List, 1);

    CheckLabel = new QLabel;
    CheckLabel->setObjectName(QStringLiteral("CheckLabel"));
    layout->addWidget(CheckLabel);

    auto* description = new QGroupBox(tr("Описание"));
    auto* descriptionLayout = new QVBoxLayout(description);
    eventCaption = new QLabel(tr("При возникновении события:"));
    actionCaption = new QLabel(tr("необходимо сделать следующее:"));
    eventText = new QLabel;
    actionText = new QLabel;
    for (QLabel* label : {eventText, actionText}) {
        label->setWordWrap(true);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    eventText->setObjectName(QStringLiteral("eventText"));
    actionText->setObjectName(QStringLiteral("actionText"));
    for (QLabel* label : {eventCaption, eventText, actionCaption, actionText}) descriptionLayout->addWidget(label);
    layout->addWidget(description);

    auto* buttons = new QHBoxLayout;
    editRuleButton = new QPushButton(tr("Изменить"));
    editRuleButton->setObjectName(QStringLiteral("editRuleButton"));
    deleteRuleButton = new QPushButton(tr("Удалить"));
    deleteRuleButton->setObjectName(QStringLiteral("deleteRuleButton"));
    addRuleButton = new QPushButton(tr("Добавить..."));
    addRuleButton->setObjectName(QStringLiteral("addRuleButton"));
    // Edit and delete start disabled; ListChange enables them once a row is selected.
    editRuleButton->setEnabled(false);
    deleteRuleButton->setEnabled(false);
    buttons->addStretch();
    for (QPushButton* b : {addRuleButton, editRuleButton, deleteRuleButton}) buttons->addWidget(b);
    layout->addLayout(buttons);

    for (QComboBox* box : {modeBox, eventGroupBox, actionGroupBox}) {
        // Any filter change rebuilds the list from scratch.
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ShowSettings(); });
    }
    connect(List, &QTreeWidget::itemSelectionChanged, this, &RulesPage::ListChange);
    // A double click edits the current row, just like the edit button.
    connect(List, &QTreeWidget::itemDoubleClicked, this, [this] { onEditRuleClicked(); });
    connect(addRuleButton, &QPushButton::clicked, this, &RulesPage::onAddRuleClicked);
    connect(editRuleButton, &QPushButton::clicked, this, &RulesPage::onEditRuleClicked);
    connect(deleteRuleButton, &QPushButton::clicked, this, &RulesPage::onDeleteRuleClicked);
}

RulesPage::~RulesPage() = default;

// The slot is read back from the row's first column, because filtering makes row numbers and slot
// numbers differ. A current item that is not selected counts as no selection and gives -1.
int RulesPage::SelectedSlot() const {
    const QTreeWidgetItem* item = List->currentItem();
    return item && item->isSelected() ? item->text(0).toInt() : -1;
}

void RulesPage::ShowSettings() {
    settings::SettingsImage& image = Settings();
    // The row position is remembered, not the slot. For example, row 5 of a list that shrinks to 3
    // rows becomes row 2 after the rebuild.
    const int selectedRow = List->currentItem() ? List->indexOfTopLevelItem(List->currentItem()) : -1;
    // Blocking List's signals keeps itemSelectionChanged from calling ListChange while rows are
    // cleared and added; ListChange is called once at the end instead.
    const QSignalBlocker quiet(List);
    List->clear();

    QStringList headers{QStringLiteral("#"), tr("Событие"), tr("Действие")};
    for (int k = 0; k < settings::kModeCount; ++k) {
        headers << ModeCaption(image, k);
        // Filter item k + 1 gets mode k's caption, one place after the "all modes" item at 0.
        modeBox->setItemText(k + 1, ModeCaption(image, k));
    }
    headers << tr("Проверка");
    List->setHeaderLabels(headers);
    // "#" wide enough for the check's mark; a mode column as wide as its
    // caption needs (a user's mode name may be long), so that at the default
    // size every mode column is in view; the list scrolls beyond.
    const int widths[] = {42, 140, 140};
    for (int c = 0; c < 3; ++c) List->setColumnWidth(c, widths[c]);
    // Each mode column is as wide as its caption plus the header margin on both sides and 6
    // pixels, and at least 40. For example, a 70-pixel caption with a margin of 4 gives 84.
    const int headerMargin =
        2 * List->header()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, List->header()) + 6;
    for (int k = 0; k < settings::kModeCount; ++k) {
        List->setColumnWidth(
            3 + k, std::max(40, List->header()->fontMetrics().horizontalAdvance(headers[3 + k]) + headerMargin));
    }

    const int modeItem = modeBox->currentIndex();
    // Index 0, "all modes", gives no filter; index i filters on bit i - 1. For example, index 3
    // filters on bit 2, the value 4.
    const int modeFilter = modeItem <= 0 ? 0 : 1 << (modeItem - 1);
    // -1 for the "all groups" entry, otherwise the catalogue group number.
    const int eventGroup = eventGroupBox->currentIndex() - 1;
    const int actionGroup = actionGroupBox->currentIndex() - 1;

    // The check's reasons by slot, to mark the rules that cannot work.
    std::map<int, QStringList> reasons;
    // The check runs over the whole image, not only the rows shown, so the count in CheckLabel
    // includes rules that the filters hide.
    const auto findings = CheckRules(image);
    for (const RuleFinding& f : findings) reasons[f.slot] << app::FromUtf8(f.reason);

    for (int slot = 0; slot < settings::kRuleCount; ++slot) {
        const settings::RuleRecord& r = image.rules[slot];
        // A slot is shown only when one of its mode bits is in the filter; with "all modes", every
        // slot passes this test.
        if (modeFilter != 0 && !(r.modeMask & modeFilter)) continue;
        if (eventGroup >= 0 && Events().GroupOf(r.event) != eventGroup) continue;
        if (actionGroup >= 0 && Actions().GroupOf(r.action) != actionGroup) continue;
        // Rows are added in slot order, and each keeps its slot number in column 0 for
        // SelectedSlot.
        auto* row = new QTreeWidgetItem(List);
        row->setText(0, QString::number(slot));
        // A code no catalogue entry carries is shown as it is, never dropped.
        const auto text = [&](const Catalogue& catalogue, std::int16_t code) {
            if (code == -1) return QString();
            const QString node = app::FromUtf8(catalogue.NodeText(code, image));
            return node.isEmpty() ? tr("код %1 (неизвестен)").arg(code) : node;
        };
        row->setText(1, text(Events(), r.event));
        row->setText(2, text(Actions(), r.action));
        // The + and - marks are written only for rules with both codes set, so a slot without them
        // keeps blank mode cells.
        if (r.event != -1 && r.action != -1) {
            for (int k = 0; k < settings::kModeCount; ++k) {
                row->setText(3 + k, (r.modeMask >> k) & 1 ? QStringLiteral("+") : QStringLiteral("-"));
                row->setTextAlignment(3 + k, Qt::AlignCenter);
            }
        }
        // Several findings for one slot are joined with semicolons.
        if (const auto it = reasons.find(slot); it != reasons.end()) {
            const QString why = it->second.join(QStringLiteral("; "));
            // The mark at the row's start, where it is seen without scrolling;
            // the reason in its own column and in every cell's hint.
            row->setText(kCheckColumn, why);
            row->setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxWarning));
            for (int c = 0; c <= kCheckColumn; ++c) row->setToolTip(c, why);
        }
    }
    // The message counts rules, that is distinct slots, not findings. For example, three findings
    // on two slots report 2.
    CheckLabel->setText(findings.empty()
                            ? tr("Проверка правил: замечаний нет.")
                            : tr("Проверка правил: правил с замечаниями: %1.").arg(static_cast<int>(reasons.size())));

    const int rows = List->topLevelItemCount();
    if (rows > 0) {
        // With no earlier selection the first row is chosen. The row is also selected, because
        // SelectedSlot counts a current item only when it is selected.
        const int row = selectedRow >= 0 ? std::min(selectedRow, rows - 1) : 0;
        List->setCurrentItem(List->topLevelItem(row));
        List->topLevelItem(row)->setSelected(true);
    }
    // Called directly, because the blocker above hides the selection signals until this method
    // returns.
    ListChange();
}

void RulesPage::ListChange() {
    const int slot = SelectedSlot();
    const bool selected = slot >= 0;
    editRuleButton->setEnabled(selected);
    deleteRuleButton->setEnabled(selected);
    // With no selection, the description labels are hidden rather than emptied.
    for (QLabel* label : {eventText, actionText, eventCaption, actionCaption}) label->setVisible(selected);
    if (!selected) return;
    // The descriptions come from the image's record for the slot, not from the row's text.
    const settings::RuleRecord& r = Settings().rules[slot];
    eventText->setText(app::FromUtf8(Events().FindDescription(r.event)));
    actionText->setText(app::FromUtf8(Actions().FindDescription(r.action)));
}

void RulesPage::onAddRuleClicked() {
    const int slot = SelectedSlot();
    // A new rule starts as a copy of the selected one, or with no event, no action and no modes
    // when nothing is selected.
    settings::RuleRecord rule = slot >= 0 ? Settings().rules[slot] : settings::RuleRecord{-1, -1, 0};
    if (!editor_->Edit(tr("Добавление события"), Settings(), rule)) return;
    // On Duplicate or Full a message is shown and the list is not rebuilt; only Added rebuilds it.
    switch (AddRule(Settings(), rule)) {
        case AddResult::Duplicate:
            Dialogs_().Message(tr("Ошибка"), tr("Выбранное Вами событие + действие уже имеется."));
            return;
        case AddResult::Full:
            Dialogs_().Message(tr("Ошибка"), tr("Достигнуто максимальное количество событий"));
            return;
        case AddResult::Added: break;
    }
    ShowSettings();
}

void RulesPage::onEditRuleClicked() {
    const int slot = SelectedSlot();
    // A free slot is not edited, so a double click on a free row does nothing.
    if (slot < 0 || Settings().rules[slot].IsFree()) return;
    settings::RuleRecord rule = Settings().rules[slot];
    if (!editor_->Edit(tr("Изменение свойств события"), Settings(), rule)) return;
    // The edited rule replaces the slot in place, without the duplicate check that adding goes
    // through.
    Settings().rules[slot] = rule;
    ShowSettings();
}

void RulesPage::onDeleteRuleClicked() {
    const int slot = SelectedSlot();
    if (slot < 0) return;
    // After the rebuild, the same row position is selected again, and it may now show another
    // slot.
    DeleteRule(Settings(), slot);
    ShowSettings();
}

}  // namespace z51::pages
