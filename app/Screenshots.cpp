#include "app/Screenshots.h"

#include "app/MainForm.h"
#include "app/WizardForm.h"

#include <QStackedWidget>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace z51::app {

bool SaveScreenshots(TMainForm& window, const QString& folder) {
    QDir().mkpath(folder);
    bool ok = true;
    for (QTreeWidgetItemIterator it(window.Tree()); *it; ++it) {
        window.Tree()->setCurrentItem(*it);
        QApplication::processEvents();
        const QString file = QDir(folder).filePath((*it)->text(0) + QStringLiteral(".png"));
        ok = window.grab().save(file) && ok;
    }
    // The quick setup wizard's four pages, without clicking through them.
    TWizardForm* wizard = window.Wizard();
    wizard->show();
    for (int page = 0; page < wizard->PageControl1->count(); ++page) {
        wizard->ShowPage(page);
        QApplication::processEvents();
        const QString file = QDir(folder).filePath(QStringLiteral("Мастер начальной настройки %1.png").arg(page + 1));
        ok = wizard->grab().save(file) && ok;
    }
    wizard->hide();
    return ok;
}

}  // namespace z51::app
