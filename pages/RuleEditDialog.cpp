/*
 * A dialog for choosing one rule: an event and an action from two trees built from the rules
 * catalogues, and the modes in which the pair is active, from a checklist. The caller sets
 * settings, eventCode, actionCode and modeMask, then shows the dialog. Each show the program asks
 * for rebuilds the trees and the list from those fields. After that, the current-item signals keep
 * eventCode and actionCode in step with the user's choices. OK is enabled only while both codes
 * are set, and onOkClicked stores the checked modes in modeMask before accepting.
 */
#include "pages/RuleEditDialog.h"
#include "ui/FontScale.h"

#include "rules/Catalogue.h"
#include "ui/Dialogs.h"
#include "ui/TextCodec.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace z51::pages {

using namespace z51::rules;

namespace {

// Catalogue trees into a Qt tree.
class QtTreeSink final : public TreeSink {
public:
    // Each AddChild call adds an item under this sink's item and returns a sink for the new item,
    // so the catalogue can nest entries to any depth. The new item is owned by its parent item.
    explicit QtTreeSink(QTreeWidgetItem* item) : item_(item) {}
    std::unique_ptr<TreeSink> AddChild(const std::string& text) override {
        return std::make_unique<QtTreeSink>(new QTreeWidgetItem(item_, QStringList{app::FromUtf8(text)}));
    }

private:
    QTreeWidgetItem* item_;
};

// Trees without a header, with no in-place editing and no expand marker at the root level;
// FillTree expands the root itself.
QTreeWidget* MakeTree(const char* name) {
    auto* tree = new QTreeWidget;
    tree->setObjectName(QString::fromLatin1(name));
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return tree;
}

QLabel* BoldText() {
    auto* label = new QLabel;
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Fills a tree with its root and the catalogue and selects the code's node
// (the root for -1; nothing for a code no entry carries).
void FillTree(QTreeWidget* tree, const char* root, const Catalogue& catalogue, const settings::SettingsImage& image,
              std::int16_t code) {
    // Signals are blocked while the tree is cleared and rebuilt and its current item is set. This
    // keeps EventTreeChange and ActionTreeChange from running and overwriting the dialog's codes.
    const QSignalBlocker quiet(tree);
    tree->clear();
    auto* rootItem = new QTreeWidgetItem(tree, QStringList{RuleEditDialog::tr(root)});
    QtTreeSink sink(rootItem);
    catalogue.LoadTree(sink, image);
    rootItem->setExpanded(true);
    tree->setCurrentItem(nullptr);
    if (code == -1) {
        tree->setCurrentItem(rootItem);
        return;
    }
    // Nodes are matched by entry name, not by code. Each node's text is cut at its first "(", and
    // the first node whose name matches becomes current.
    const QString name = app::FromUtf8(catalogue.FindName(code));
    // A code with no catalogue name leaves the tree with no current item, while FormShow still
    // keeps the code itself.
    if (name.isEmpty()) return;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (RuleEditDialog::EntryName((*it)->text(0)) == name) {
            tree->setCurrentItem(*it);
            tree->scrollToItem(*it);
            break;
        }
    }
}

}  // namespace

RuleEditDialog::RuleEditDialog(app::Dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("RuleEditDialog"));
    // Narrower than the main window at its default size, which it opens over.
    resize(app::ScaledToFont(*this, QSize(780, 560)));
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;

    auto* eventColumn = new QVBoxLayout;
    auto* eventCaption = new QLabel(tr("1. Выберите событие"));
    eventColumn->addWidget(eventCaption);
    EventTree = MakeTree("EventTree");
    EventTree->setAccessibleName(eventCaption->text());
    eventCaption->setBuddy(EventTree);
    eventColumn->addWidget(EventTree, 1);
    auto* eventBox = new QGroupBox(tr("Описание события"));
    auto* eventBoxLayout = new QVBoxLayout(eventBox);
    eventText = BoldText();
    eventText->setObjectName(QStringLiteral("eventText"));
    eventBoxLayout->addWidget(eventText);
    eventColumn->addWidget(eventBox);

    auto* actionColumn = new QVBoxLayout;
    auto* actionCaption = new QLabel(tr("2. Выберите действие"));
    actionColumn->addWidget(actionCaption);
    ActionTree = MakeTree("ActionTree");
    ActionTree->setAccessibleName(actionCaption->text());
    actionCaption->setBuddy(ActionTree);
    actionColumn->addWidget(ActionTree, 1);
    auto* actionBox = new QGroupBox(tr("Описание действия"));
    auto* actionBoxLayout = new QVBoxLayout(actionBox);
    actionText = BoldText();
    actionText->setObjectName(QStringLiteral("actionText"));
    actionBoxLayout->addWidget(actionText);
    actionColumn->addWidget(actionBox);

    auto* modeColumn = new QVBoxLayout;
    auto* modeHint = new QLabel(tr("3. Установите режимы, в которых выбранная пара будет активна"));
    modeHint->setWordWrap(true);
    modeColumn->addWidget(modeHint);
    auto* modeCaption = new QLabel(tr("РЕЖИМ"));
    modeColumn->addWidget(modeCaption);
    ModeList = new QListWidget;
    ModeList->setObjectName(QStringLiteral("ModeList"));
    ModeList->setAccessibleName(modeCaption->text());
    modeCaption->setBuddy(ModeList);
    modeColumn->addWidget(ModeList, 1);

    // With stretch factors of 3, 3 and 2, each tree gets three eighths of the width and the mode
    // list two eighths.
    columns->addLayout(eventColumn, 3);
    columns->addLayout(actionColumn, 3);
    columns->addLayout(modeColumn, 2);
    layout->addLayout(columns, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // OK is the default button, so Enter goes through onOkClicked too, which still refuses an
    // empty set of modes.
    okButton = new QPushButton(QStringLiteral("OK"));
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    ButtonCancel = new QPushButton(tr("Отмена"));
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(okButton);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);

    // These run on every change of the current item, including keyboard moves, not only on clicks.
    connect(EventTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { EventTreeChange(current); });
    connect(ActionTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { ActionTreeChange(current); });
    connect(okButton, &QPushButton::clicked, this, &RuleEditDialog::onOkClicked);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// For example, "Input 3 (high)" gives "Input 3". Text with no "(" is only trimmed, and text
// starting with "(" gives an empty name.
QString RuleEditDialog::EntryName(const QString& nodeText) {
    const auto paren = nodeText.indexOf('(');
    return (paren < 0 ? nodeText : nodeText.left(paren)).trimmed();
}

void RuleEditDialog::showEvent(QShowEvent* event) {
    // Only a show the program asks for refills the dialog. Restoring a minimized dialog keeps the
    // user's current choices.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void RuleEditDialog::FormShow() {
    // With no image set, the trees and the mode names come from settings::ZeroImage(), which is
    // built once on first use.
    static const settings::SettingsImage empty = settings::ZeroImage();
    const settings::SettingsImage& image = settings ? *settings : empty;
    // The codes are copied before the trees are filled and written back afterwards, so the
    // caller's preset survives the rebuild.
    const std::int16_t event = eventCode, action = actionCode;
    FillTree(EventTree, QT_TRANSLATE_NOOP("z51::pages::RuleEditDialog", "СОБЫТИЯ"), Events(), image, event);
    FillTree(ActionTree, QT_TRANSLATE_NOOP("z51::pages::RuleEditDialog", "ДЕЙСТВИЯ"), Actions(), image, action);
    eventCode = event;
    actionCode = action;
    // A preset of -1 leaves the description blank. The "not chosen" text appears only when the
    // user's selection gives -1.
    eventText->setText(event == -1 ? QString() : app::FromUtf8(Events().FindDescription(event)));
    actionText->setText(action == -1 ? QString() : app::FromUtf8(Actions().FindDescription(action)));
    ModeList->clear();
    // One checkable row per mode, numbered from zero, with the user's mode name in parentheses
    // when there is one. Row k is checked when bit k of modeMask is set; for example, a mask of 5
    // checks Mode0 and Mode2.
    for (int k = 0; k < settings::kModeCount; ++k) {
        QString text = QStringLiteral("Mode%1").arg(k);
        const QString name = app::FromCp1251(settings::FieldText(image.ModeName[k]));
        if (!name.isEmpty()) text += QStringLiteral(" (") + name + QStringLiteral(")");
        auto* item = new QListWidgetItem(text, ModeList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState((modeMask >> k) & 1 ? Qt::Checked : Qt::Unchecked);
    }
    UpdateOk();
}

void RuleEditDialog::EventTreeChange(QTreeWidgetItem* node) {
    // Only a null node is sure to give -1. For any other node, the code is whatever FindCode
    // returns for its entry name, and a -1 from it also keeps OK disabled.
    eventCode = node ? Events().FindCode(EntryName(node->text(0)).toStdString()) : std::int16_t{-1};
    eventText->setText(eventCode == -1 ? tr("не выбрано") : app::FromUtf8(Events().FindDescription(eventCode)));
    UpdateOk();
}

void RuleEditDialog::ActionTreeChange(QTreeWidgetItem* node) {
    actionCode = node ? Actions().FindCode(EntryName(node->text(0)).toStdString()) : std::int16_t{-1};
    actionText->setText(actionCode == -1 ? tr("не выбрано") : app::FromUtf8(Actions().FindDescription(actionCode)));
    UpdateOk();
}

// OK needs both an event and an action; the modes are checked only when OK is pressed.
void RuleEditDialog::UpdateOk() { okButton->setEnabled(eventCode != -1 && actionCode != -1); }

void RuleEditDialog::onOkClicked() {
    // Checked row k sets bit k; for example, Mode1 and Mode3 checked give binary 1010, which is
    // 10.
    std::uint16_t mask = 0;
    for (int k = 0; k < ModeList->count(); ++k) {
        if (ModeList->item(k)->checkState() == Qt::Checked) mask = static_cast<std::uint16_t>(mask | (1u << k));
    }
    // A rule active in no mode is refused and the dialog stays open, with modeMask left as it was.
    if (mask == 0) {
        dialogs_.Message(tr("Ошибка"), tr("Не выбран ни один режим."));
        return;
    }
    modeMask = mask;
    accept();
}

}  // namespace z51::pages
