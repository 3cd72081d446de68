/*
 * Implements the page bases: ToolPage ties its operations to itself on the device thread, and
 * SettingsPage owns the "Применить" button, which starts disabled, follows the modified flag and
 * runs Apply when clicked.
 */
#include "ui/Page.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace z51::app {

Page::Page(QWidget* parent, PageContext context) : QFrame(parent), context_(context) {}

ToolPage::~ToolPage() {
    if (Device()) Device()->AbandonOwnedBy(this);
}

void ToolPage::StartOwn(Operation operation) {
    if (!Device()) return;
    operation.owner = this;
    auto done = std::move(operation.done);
    // The QPointer turns null once the page is destroyed, so a completion arriving later is
    // dropped instead of calling into a deleted page.
    operation.done = [page = QPointer<ToolPage>(this), done = std::move(done)](device::Result result,
                                                                               const QString& failure) {
        if (!page) return;
        if (done) done(result, failure);
    };
    Device()->Start(std::move(operation));
}

SettingsPage::SettingsPage(QWidget* parent, PageContext context)
    : Page(parent, context), buttonOK_(new QPushButton(tr("Применить"), this)) {
    buttonOK_->setObjectName(QStringLiteral("okButton"));
    buttonOK_->setEnabled(false);
    connect(buttonOK_, &QPushButton::clicked, this, [this] { Apply(); });
}

void SettingsPage::SetModified(bool modified) {
    buttonOK_->setEnabled(modified);
    SetModifiedFlag(modified);
}

void SettingsPage::AddButtonRow() {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(buttonOK_);
    // The row is added only when the page's layout is a QVBoxLayout, so AddButtonRow must come
    // after that layout is set.
    if (auto* box = qobject_cast<QVBoxLayout*>(layout())) box->addLayout(row);
}

}  // namespace z51::app
