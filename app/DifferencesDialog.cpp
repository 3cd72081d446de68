/*
 * Shows the outcome of comparing the window's settings with a file as a read-only table with one
 * row per difference. A double-clicked row's variable name is turned into a tree node by
 * PageOfVariable, handed to the caller's goToPage callback, and the dialog closes.
 * ChooseBackupDialog is a separate modal picker. It lists backups and returns the path stored on
 * the chosen row.
 */
#include "app/DifferencesDialog.h"
#include "ui/FontScale.h"

#include "settings/Cp1251.h"
#include "ui/TextCodec.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace z51::app {

// Tests the prefix groups in this order and takes the first match. rfind(prefix, 0) == 0 is true
// only when the name starts with the prefix. For example, "Timer2" gives "Таймеры" and
// "OutComming1" gives "Телефоны". A name that matches no prefix falls through to "Связь".
QString PageOfVariable(const std::string& name) {
    const auto starts = [&name](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    if (starts("Event") || starts("Action") || starts("EAMode")) return DifferencesDialog::tr("События");
    if (starts("Timer")) return DifferencesDialog::tr("Таймеры");
    if (starts("InComming") || starts("OutComming")) return DifferencesDialog::tr("Телефоны");
    if (starts("SMS")) return DifferencesDialog::tr("Исходящие SMS");
    if (starts("Command")) return DifferencesDialog::tr("Команды");
    if (starts("USSD")) return DifferencesDialog::tr("Запросы USSD");
    if (starts("TrackMode") || starts("MinSpeedSet")) return DifferencesDialog::tr("Качество трека");
    if (starts("HardwareOption")) return DifferencesDialog::tr("Журнал");
    if (starts("Analog") || starts("Count") || starts("SpeedInput") || starts("SlowInput") || starts("OutputEnable") ||
        starts("ModeRS485") || starts("ModeCAN")) {
        return DifferencesDialog::tr("Входы и выходы");
    }
    return DifferencesDialog::tr("Связь");
}

// The differences are copied into differences_, so a table row index is also an index into that
// vector for onRowDoubleClicked.
DifferencesDialog::DifferencesDialog(const std::vector<settings::VariableDifference>& differences,
                                     const QString& fileName, std::function<void(const QString&)> goToPage,
                                     QWidget* parent)
    : QDialog(parent), differences_(differences), goToPage_(std::move(goToPage)) {
    setObjectName(QStringLiteral("DifferencesDialog"));
    setWindowTitle(tr("Сравнение с файлом ") + fileName);
    resize(ScaledToFont(*this, QSize(760, 480)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(differences_.empty()
                       ? tr("Настройки в окне и в файле совпадают.")
                       : tr("Отличий: %1. Двойной щелчок открывает страницу переменной.").arg(differences_.size())));
    // One row per difference and four fixed columns. An empty list gives an empty table under the
    // "no differences" label.
    Table = new QTableWidget(static_cast<int>(differences_.size()), 4);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setAccessibleName(tr("Отличия"));
    Table->setHorizontalHeaderLabels({tr("Переменная"), tr("Описание"), tr("В окне"), tr("В файле")});
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (std::size_t i = 0; i < differences_.size(); ++i) {
        const auto& d = differences_[i];
        // The name and description are decoded as UTF-8, while both values are decoded from code
        // page 1251.
        const QStringList cells{FromUtf8(d.name), FromUtf8(d.description), FromCp1251(d.first), FromCp1251(d.second)};
        for (int c = 0; c < 4; ++c) Table->setItem(static_cast<int>(i), c, new QTableWidgetItem(cells[c]));
    }
    Table->resizeColumnsToContents();
    layout->addWidget(Table, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Only the row is used, so every column of a row leads to the same variable.
    connect(Table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { onRowDoubleClicked(row); });
}

void DifferencesDialog::onRowDoubleClicked(int row) {
    // Rows outside the list are ignored. Without a goToPage callback a valid row still closes the
    // dialog.
    if (row < 0 || row >= static_cast<int>(differences_.size())) return;
    if (goToPage_) goToPage_(PageOfVariable(differences_[static_cast<std::size_t>(row)].name));
    accept();
}

std::optional<QString> ChooseBackupDialog(const std::vector<tools::Backup>& backups, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(DifferencesDialog::tr("Восстановить из резервной копии"));
    dialog.resize(ScaledToFont(dialog, QSize(520, 400)));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(backups.empty()
                                     ? DifferencesDialog::tr("Резервных копий нет.")
                                     : DifferencesDialog::tr("Номер трекера и время записи (UTC), новые сверху:")));
    auto* list = new QListWidget;
    for (const tools::Backup& b : backups) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1    %2").arg(b.trackerId).arg(QString::fromStdString(b.utcTime)), list);
        // The full path text is stored in the item's UserRole and also used as its tooltip. It is
        // the value returned, while the visible text shows only the tracker id and the time.
        item->setData(Qt::UserRole, FromUtf8(settings::PathText(b.path)));
        item->setToolTip(item->data(Qt::UserRole).toString());
    }
    // The first row is preselected, so OK without a click returns the first backup listed.
    if (!backups.empty()) list->setCurrentRow(0);
    layout->addWidget(list, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    // An empty list leaves no current item, so even OK returns none.
    if (dialog.exec() != QDialog::Accepted || !list->currentItem()) return std::nullopt;
    return list->currentItem()->data(Qt::UserRole).toString();
}

}  // namespace z51::app
