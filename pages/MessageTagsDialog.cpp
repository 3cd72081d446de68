/*
 * Shows the sixteen SMS message tags and their descriptions in a two-column tool window, and
 * copies a row's tag to the clipboard on a double click. The constructor builds the grid and the
 * hint, then fills them once. Each show the program asks for refills every row from kMessageTags
 * and resizes the window, so the descriptions are translated again in the current language. The
 * table size of 16 is written out in the grid, in the fill loop and in CopyTag's bound, so all
 * three must change together with kMessageTags.
 */
#include "pages/MessageTagsDialog.h"
#include "ui/FontScale.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace z51::pages {

// The descriptions are only marked for translation here and stored untranslated. FormShow passes
// them through tr, whose context is this dialog's class name, the same context given in these
// marks.
const MessageTag kMessageTags[16] = {
    {"&Gpsf", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "Правильность определения координат")},
    {"&Xggg", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "Долгота в виде E(W)gg.ggggggg")},
    {"&Yggg", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "Широта в виде N(S)gg.ggggggg")},
    {"&Xgmm", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "Долгота в виде E(W)ggg mm.mmmm")},
    {"&Ygmm", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "Широта в виде N(S)gg mm.mmmm")},
    {"&Xgms", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "Долгота в виде E(W)ggg mm' ss.ss''")},
    {"&Ygms", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "Широта в виде N(S)gg mm' ss.ss''")},
    {"&S_ms", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "Скорость м/с")},
    {"&S_kh", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "Скорость км/ч")},
    {"&Dinp", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "Состояние входов 0-31")},
    {"&Dout", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "Состояние выходов 0-15")},
    {"&A_00", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "Аналоговый вход 0")},
    {"&A_01", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "Аналоговый вход 1")},
    {"&Tint", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "UTC время целым числом")},
    {"&Tstr", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "UTC время строкой дд.мм.гггг чч.мм.сс")},
    {"&Curs", QT_TRANSLATE_NOOP("z51::pages::MessageTagsDialog", "Направление движения в градусах")},
};

MessageTagsDialog::MessageTagsDialog(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("MessageTagsDialog"));
    setWindowTitle(tr("Список тегов"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Sixteen rows to match kMessageTags; FormShow sets the count again before each fill.
    Grid = new QTableWidget(16, 2, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setAccessibleName(tr("Теги сообщений"));
    Grid->verticalHeader()->hide();
    Grid->setToolTip(tr("Двойной щелчок копирует тег в буфер обмена"));
    layout->addWidget(Grid);
    auto* hint = new QLabel(tr("Двойной щелчок по строке копирует тег в буфер обмена."));
    hint->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(hint);
    // The column is ignored, so a double click on either cell of a row copies that row's tag.
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { CopyTag(row); });
    FormShow();
}

void MessageTagsDialog::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, for example restoring a minimized window.
    // Only a show the program asks for refills the table.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void MessageTagsDialog::FormShow() {
    Grid->verticalHeader()->setDefaultSectionSize(18);
    Grid->setRowCount(16);
    Grid->setHorizontalHeaderLabels({tr("Тег"), tr("Описание")});
    for (int n = 0; n < 16; ++n) {
        Grid->setItem(n, 0, new QTableWidgetItem(QString::fromUtf8(kMessageTags[n].tag)));
        Grid->setItem(n, 1, new QTableWidgetItem(tr(kMessageTags[n].description)));
    }
    // The original's 45 and 300 pixels at least, wider where the tags and
    // their descriptions need it: looking a tag up is what the dialog is for.
    Grid->resizeColumnsToContents();
    Grid->setColumnWidth(0, std::max(45, Grid->columnWidth(0)));
    Grid->setColumnWidth(1, std::max(300, Grid->columnWidth(1)));
    // The window width covers both columns, the frame on each side and room for a vertical scroll
    // bar. For example, columns of 60 and 320 with a 1-pixel frame and a 16-pixel bar give 398.
    const int tableWidth = Grid->columnWidth(0) + Grid->columnWidth(1) + 2 * Grid->frameWidth() +
                           Grid->verticalScrollBar()->sizeHint().width();
    // The width is at least 384 scaled to the font. The height is always the scaled 377, whatever
    // the rows would need.
    setFixedSize(std::max(app::ScaledToFont(*this, 384), tableWidth), app::ScaledToFont(*this, 377));
}

void MessageTagsDialog::CopyTag(int row) {
    // Rows outside the table are ignored, so a row of -1 or 16 copies nothing.
    if (row < 0 || row >= 16) return;
    QApplication::clipboard()->setText(QString::fromUtf8(kMessageTags[row].tag));
}

}  // namespace z51::pages
