#include "ui/Page.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace z51::app {

TPage::TPage(QWidget* parent, PageContext context) : QFrame(parent), context_(context) {}

TToolPage::~TToolPage() {
    if (Device()) Device()->AbandonOwnedBy(this);
}

void TToolPage::StartOwn(Operation operation) {
    if (!Device()) return;
    operation.owner = this;
    auto done = std::move(operation.done);
    operation.done = [page = QPointer<TToolPage>(this), done = std::move(done)](device::Result result,
                                                                                const QString& failure) {
        if (!page) return;
        if (done) done(result, failure);
    };
    Device()->Start(std::move(operation));
}

TSettingsPage::TSettingsPage(QWidget* parent, PageContext context)
    : TPage(parent, context), buttonOK_(new QPushButton(QStringLiteral("Применить"), this)) {
    buttonOK_->setObjectName(QStringLiteral("ButtonOK"));
    buttonOK_->setEnabled(false);
    connect(buttonOK_, &QPushButton::clicked, this, [this] { Apply(); });
}

void TSettingsPage::SetModified(bool modified) {
    buttonOK_->setEnabled(modified);
    SetModifiedFlag(modified);
}

void TSettingsPage::AddButtonRow() {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(buttonOK_);
    if (auto* box = qobject_cast<QVBoxLayout*>(layout())) box->addLayout(row);
}

}  // namespace z51::app
