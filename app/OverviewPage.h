#pragma once
// The overview shown on the tree's root and on "Настройки": what is known of
// the tracker (port, id, version), where the settings in the window come
// from and whether they were changed, written or backed up, and buttons for
// the usual next steps. It edits nothing.

#include "ui/Page.h"

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QLabel;

namespace z51::app {

// What the exchanges so far told of the tracker.
struct TrackerFacts {
    QString port;           // where the tracker last answered; empty: not yet
    qint64 id = -1;         // -1: not known
    QString type, version;  // empty: not known
    bool operator==(const TrackerFacts&) const = default;
};

// What the overview says; the main window fills it.
struct OverviewState {
    TrackerFacts tracker;
    bool settingsLoaded = false;
    QString settingsSource;  // "загружены из трекера", "открыты из файла ...", ...
    bool changed = false;    // since they were last loaded, saved or written
    QString lastWritten;     // empty: not written in this session
    QString lastBackup;      // empty: no backup
};

class OverviewPage final : public Page {
    Q_OBJECT
public:
    OverviewPage(QWidget* parent, PageContext context, std::function<OverviewState()> state,
                 const QList<QAction*>& nextSteps);

    // Shows the state as it is now.
    void ShowSettings() override;

    QLabel* TrackerText;
    QLabel* SettingsText;

    // The two texts for a state, as the page shows them.
    static QString TrackerLines(const TrackerFacts& tracker);
    static QString SettingsLines(const OverviewState& state);

private:
    std::function<OverviewState()> state_;
};

}  // namespace z51::app
