/*
 * Walks the descendants of a view, one widget kind at a time, and compares the width each text
 * needs in its widget's font with the width its widget, tab, section or cell gives it. Style
 * margins are added where the text sits inside padding. Each checker appends to one shared list,
 * and only widgets visible relative to the view are checked.
 */
#pragma once
// Finds the texts a view shows cut: every label, button, check box, radio
// button, group box title, tab, header section, table cell and tree item
// whose text is wider than the room it is given, by the widget's own font
// metrics. Each finding names the widget's kind and the text.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <string>
#include <vector>

namespace z51::testing {

namespace cut_texts {

// A multi-line text is as wide as its widest line: "ab\nabcdef" measures as "abcdef".
inline int Widest(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

inline std::string Finding(const char* kind, const QString& text) {
    // simplified() folds line breaks and runs of spaces into single spaces, so each finding stays
    // on one line.
    return std::string(kind) + ": " + text.simplified().toStdString();
}

inline void Labels(QWidget& view, std::vector<std::string>& found) {
    for (QLabel* label : view.findChildren<QLabel*>()) {
        // Rich text is skipped, whether it is set as such or detected automatically, because its
        // rendered width is not the width of its source text.
        if (!label->isVisibleTo(&view) || label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
        if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText) continue;
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            // A wrapped label is cut when the height it needs at its current width is more than
            // one pixel over its room.
            if (label->heightForWidth(room.width()) > room.height() + 1)
                found.push_back(Finding("label", label->text()));
        } else if (Widest(label->fontMetrics(), label->text()) > room.width()) {
            found.push_back(Finding("label", label->text()));
        }
    }
}

inline void Buttons(QWidget& view, std::vector<std::string>& found) {
    for (QAbstractButton* button : view.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&view) || button->text().isEmpty()) continue;
        // The button's size hint is taken as the width it needs.
        if (button->sizeHint().width() > button->width()) found.push_back(Finding("button", button->text()));
    }
}

inline void GroupTitles(QWidget& view, std::vector<std::string>& found) {
    for (QGroupBox* box : view.findChildren<QGroupBox*>()) {
        if (!box->isVisibleTo(&view) || box->title().isEmpty()) continue;
        // The title sits inside the frame with a small indent on each side.
        if (box->fontMetrics().horizontalAdvance(box->title()) + 16 > box->width()) {
            found.push_back(Finding("group box", box->title()));
        }
    }
}

inline void Tabs(QWidget& view, std::vector<std::string>& found) {
    for (QTabBar* bar : view.findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(&view)) continue;
        for (int i = 0; i < bar->count(); ++i) {
            // Each tab needs its text width plus the style's horizontal tab padding; a narrower
            // tab is reported.
            const int needed = bar->fontMetrics().horizontalAdvance(bar->tabText(i)) +
                               bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            if (bar->tabRect(i).width() < needed) found.push_back(Finding("tab", bar->tabText(i)));
        }
    }
}

inline void Headers(QWidget& view, std::vector<std::string>& found) {
    for (QHeaderView* header : view.findChildren<QHeaderView*>()) {
        // Only horizontal headers that have a model are checked.
        if (!header->isVisibleTo(&view) || header->orientation() != Qt::Horizontal || !header->model()) continue;
        // The header margin pads both sides of a section, hence it is doubled.
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section)) continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            if (text.isEmpty()) continue;
            if (Widest(header->fontMetrics(), text) + margin > header->sectionSize(section)) {
                found.push_back(Finding("header", text));
            }
        }
        // Sections past the visible width are cut too, unless the view scrolls to them.
        auto* view_ = qobject_cast<QAbstractScrollArea*>(header->parentWidget());
        // With horizontal scrolling off, a header longer than its viewport by more than a pixel
        // hides its last sections; the finding names the last section's text.
        if (view_ && view_->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
            header->length() > header->viewport()->width() + 1) {
            found.push_back(Finding("header beyond the view",
                                    header->model()->headerData(header->count() - 1, Qt::Horizontal).toString()));
        }
    }
}

inline void Cells(QWidget& view, std::vector<std::string>& found) {
    for (QTableWidget* table : view.findChildren<QTableWidget*>()) {
        if (!table->isVisibleTo(&view)) continue;
        // The margin allows the focus frame's margin plus one pixel on each side of a cell.
        const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* item = table->item(row, column);
                if (!item || item->text().isEmpty() || table->isColumnHidden(column)) continue;
                // Each item's own font is used, so a cell set in bold is measured as bold.
                const QFontMetrics metrics(item->font());
                if (Widest(metrics, item->text()) + margin > table->columnWidth(column)) {
                    found.push_back(Finding("cell", item->text()));
                }
            }
        }
    }
    for (QTreeWidget* tree : view.findChildren<QTreeWidget*>()) {
        if (!tree->isVisibleTo(&view)) continue;
        const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
        // The iterator visits every item, expanded or not; items in collapsed branches are dropped
        // below by their invalid rect.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->isHidden()) continue;
            for (int column = 0; column < tree->columnCount(); ++column) {
                const QString text = (*it)->text(column);
                if (text.isEmpty() || tree->isColumnHidden(column)) continue;
                const QRect rect = tree->visualItemRect(*it);
                if (!rect.isValid()) continue;  // in a collapsed branch
                const QModelIndex index = tree->indexFromItem(*it, column);
                // The room is the cell's visual rect; an icon adds its width plus 4 pixels to what
                // the text needs.
                int room = tree->visualRect(index).width();
                const int icon = (*it)->icon(column).isNull() ? 0 : tree->iconSize().width() + 4;
                const QFontMetrics metrics((*it)->font(column));
                if (Widest(metrics, text) + margin + icon > room) found.push_back(Finding("tree item", text));
            }
        }
    }
}

}  // namespace cut_texts

// Every text `view` shows cut, as "<kind>: <text>".
inline std::vector<std::string> CutTexts(QWidget& view) {
    // The order of these calls is the order of findings: labels, buttons, group titles, tabs,
    // headers, then table cells and tree items.
    std::vector<std::string> found;
    cut_texts::Labels(view, found);
    cut_texts::Buttons(view, found);
    cut_texts::GroupTitles(view, found);
    cut_texts::Tabs(view, found);
    cut_texts::Headers(view, found);
    cut_texts::Cells(view, found);
    return found;
}

}  // namespace z51::testing
