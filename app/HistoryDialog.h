/*
 * Declares the version history dialog, whose text box it owns and returns through Memo().
 */
#pragma once
// The version history window.

#include <QDialog>

class QPlainTextEdit;

namespace z51::app {

class HistoryDialog final : public QDialog {
    Q_OBJECT
public:
    explicit HistoryDialog(QWidget* parent = nullptr);
    QPlainTextEdit* Memo() const { return memo_; }

private:
    QPlainTextEdit* memo_;
};

}  // namespace z51::app
