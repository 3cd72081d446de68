#pragma once
// Finds the interface texts of a view still in Russian: labels, buttons,
// check boxes, group box titles, tabs, headers, tool tips, window titles,
// combo box items and the window's menus. Data shown in the view (a
// settings value, a log line, the code list's descriptions of events and
// actions, the tracker's own texts) is not interface and is not looked at:
// only the widgets' own captions are, and texts the caller names as data
// are passed over.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>

#include <set>
#include <string>

namespace z51::testing {

inline bool IsRussian(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// `data`: texts that are data wherever they show.
inline void RussianTexts(QWidget& view, std::set<std::string>& found, const std::set<QString>& data = {}) {
    const auto note = [&](const char* kind, const QString& text) {
        if (IsRussian(text) && !data.count(text))
            found.insert(std::string(kind) + ": " + text.simplified().toStdString());
    };
    note("window title", view.windowTitle());
    for (QWidget* w : view.findChildren<QWidget*>()) {
        note("tool tip", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) note("label", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) note("button", button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w)) note("group box", box->title());
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) note("tab", tabs->tabText(i));
        }
        if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model()) {
            for (int s = 0; s < header->count(); ++s) {
                note("header", header->model()->headerData(s, header->orientation()).toString());
            }
        }
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable()) {
            for (int i = 0; i < combo->count(); ++i) note("combo item", combo->itemText(i));
        }
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            note("menu", menu->title());
            for (QAction* a : menu->actions()) note("menu entry", a->text());
        }
    }
}

}  // namespace z51::testing
