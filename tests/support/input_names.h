#pragma once
// Finds the inputs of a view that a screen reader cannot name: every line
// edit, spin box, date edit, combo box, check box, radio button, text view
// and item view is asked for its name through the accessibility interface
// (as AT-SPI asks it). An input with a label tied to it (QLabel::setBuddy)
// must be named by that label's text; a button by its own text; any other
// input must carry a name of its own, not its group box's title. The value
// cells of a grid are named by their row and column headers. Each finding
// names the widget and what is wrong.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>

#include <string>
#include <vector>

namespace z51::testing {

namespace input_names {

// A label's text as it reads: no accelerator marks, no trailing colon, one
// line.
inline QString Spoken(QString text) {
    text.remove('&');
    text = text.simplified();
    while (text.endsWith(':')) text.chop(1);
    return text.trimmed();
}

inline bool IsInput(QWidget* w) {
    // The line edit inside a spin box or an editable combo box is the
    // box's own part.
    if (qobject_cast<QLineEdit*>(w)) {
        return !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) && !qobject_cast<QComboBox*>(w->parentWidget());
    }
    if (qobject_cast<QHeaderView*>(w)) return false;  // the table's own part
    if (qobject_cast<QAbstractItemView*>(w)) return !w->inherits("QComboBoxListView");
    return qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) ||
           qobject_cast<QRadioButton*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
}

inline std::string Who(QWidget* w) {
    return (w->objectName().isEmpty() ? std::string("(no object name)") : w->objectName().toStdString()) + " (" +
           w->metaObject()->className() + ")";
}

// The texts of the labels tied to the input, as the accessibility
// interface relates them (a group box's title is no label of its own).
inline QStringList LabelsOf(QAccessibleInterface* accessible) {
    QStringList texts;
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
        if (other && !qobject_cast<QGroupBox*>(other->object())) texts << Spoken(other->text(QAccessible::Name));
    }
    return texts;
}

}  // namespace input_names

// Each finding once per widget, with the first view it was seen in.
inline std::vector<std::string> UnnamedInputs(QWidget& view) {
    using namespace input_names;
    std::vector<std::string> found;
    const QList<QLabel*> labels = view.findChildren<QLabel*>();
    for (QWidget* w : view.findChildren<QWidget*>()) {
        if (!IsInput(w)) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        const QString name = accessible ? accessible->text(QAccessible::Name).simplified() : QString();
        QString label;
        for (QLabel* l : labels) {
            if (l->buddy() == w) label = Spoken(l->text());
        }
        if (label.isEmpty()) {
            if (auto* button = qobject_cast<QAbstractButton*>(w)) label = Spoken(button->text());
        }
        if (qobject_cast<QComboBox*>(w)) {
            // On Linux a combo box's name is its current text; the label is
            // announced through the relation.
            if (label.isEmpty() ? w->accessibleName().isEmpty() : !LabelsOf(accessible).contains(label)) {
                found.push_back(Who(w) + ": no label tied to it");
            }
        } else if (name.isEmpty()) {
            found.push_back(Who(w) + ": no name");
        } else if (!label.isEmpty() && Spoken(name) != label) {
            found.push_back(Who(w) + ": named \"" + name.toStdString() + "\", its label reads \"" +
                            label.toStdString() + "\"");
        } else if (label.isEmpty() && w->accessibleName().isEmpty()) {
            // Named by nothing of its own: Qt falls back on the group box.
            found.push_back(Who(w) + ": named \"" + name.toStdString() + "\" by nothing of its own");
        }
        // A grid's value cells: by row (its first column) and column header.
        if (auto* grid = qobject_cast<QTableWidget*>(w); grid && grid->inherits("z51::pages::BoundGrid")) {
            for (int row = 0; row < grid->rowCount(); ++row) {
                for (int column = 1; column < grid->columnCount(); ++column) {
                    const QTableWidgetItem* cell = grid->item(row, column);
                    const QTableWidgetItem* rowName = grid->item(row, 0);
                    const QTableWidgetItem* header = grid->horizontalHeaderItem(column);
                    if (!cell || !rowName || !header) continue;
                    const QString expected = rowName->text() + ", " + Spoken(header->text());
                    if (cell->data(Qt::AccessibleTextRole).toString() != expected) {
                        found.push_back(Who(w) + ": cell " + std::to_string(row) + "," + std::to_string(column) +
                                        " not named \"" + expected.toStdString() + "\"");
                        row = grid->rowCount();
                        break;
                    }
                }
            }
        }
    }
    return found;
}

}  // namespace z51::testing
