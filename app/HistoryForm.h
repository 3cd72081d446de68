/*
 * Declares THistoryForm, a dialog type holding a text box pointer that it returns through Memo().
 */
#pragma once
// The version history window.

#include <QDialog>

class QPlainTextEdit;

namespace z51::app {

class THistoryForm final : public QDialog {
    Q_OBJECT
public:
    explicit THistoryForm(QWidget* parent = nullptr);
    QPlainTextEdit* Memo() const { return memo_; }

private:
    QPlainTextEdit* memo_;
};

}  // namespace z51::app
