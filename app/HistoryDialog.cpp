/*
 * Builds the version history as a tool window. One read-only text box without line wrapping fills
 * it edge to edge, starts with a fixed note, and is reached through Memo().
 */
#include "app/HistoryDialog.h"
#include "ui/FontScale.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace z51::app {

HistoryDialog::HistoryDialog(QWidget* parent) : QDialog(parent, Qt::Tool), memo_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("HistoryDialog"));
    setWindowTitle(tr("История изменений программы. "));
    resize(ScaledToFont(*this, QSize(513, 429)));
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setAccessibleName(tr("История версий программы"));
    memo_->setPlainText(
        tr("При обновлении будет произведены все изменения  начиная от имеющейся\n"
           "в трекере версии до последней указанной. \n"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo_);
}

}  // namespace z51::app
