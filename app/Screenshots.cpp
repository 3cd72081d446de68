#include "app/Screenshots.h"

#include "app/MainForm.h"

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
    return ok;
}

}  // namespace z51::app
