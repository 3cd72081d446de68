#pragma once
// The message tags: what each tag in an outgoing SMS text stands for. A
// double click on a row copies its tag to the clipboard.

#include <QDialog>

class QTableWidget;

namespace z51::pages {

struct MessageTag {
    const char* tag;  // exactly 5 characters
    const char* description;
};
extern const MessageTag kMessageTags[16];

class MessageTagsDialog final : public QDialog {
    Q_OBJECT
public:
    explicit MessageTagsDialog(QWidget* parent = nullptr);
    // Fills the grid from the table (again each time the window is shown).
    void FormShow();
    void CopyTag(int row);

    QTableWidget* Grid;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace z51::pages
