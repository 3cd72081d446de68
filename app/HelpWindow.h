#pragma once
// The user's guide inside the program: Markdown pages carried as resources
// (docs/guide/<ru|en>/*.md, with the pages' screenshots), shown in a
// QTextBrowser in the program's language, opened on a page's own section.

#include <QDialog>

class QTextBrowser;

namespace z51::app {

class HelpWindow final : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the section ("connection", "log", ...; "index" for the contents).
    void ShowSection(const QString& section);
    QString Section() const;  // the section shown

    QTextBrowser* browser;
};

}  // namespace z51::app
