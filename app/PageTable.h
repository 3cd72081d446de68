#pragma once
// The tree of pages in one table: each node's id, its parent, its title (the
// tree's text), how its page is made and how the window keeps it. The tree
// is built from it and a chosen node finds its page by the id it carries.

#include "ui/Page.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace z51::app {

enum class PageId {
    Update,
    Log,
    Diagnostic,
    Settings,
    Connection,
    InputsOutputs,
    OutgoingSms,
    UssdRequests,
    Commands,
    Phones,
    Timers,
    ModeNames,
    TrackQuality,
    Rules,
};

using PageCreator = std::function<Page*(QWidget* parent, PageContext context)>;

struct PageEntry {
    PageId id;
    std::optional<PageId> parent;  // none: directly under the root
    const char* title;             // the tree's text
    PageCreator create;            // none: the node shows the overview
    bool kept = false;             // made once and kept for the window's life (the tool pages)
    bool alwaysShown = false;      // its panel shows before any settings are loaded
};

// Every node below the root, in tree order.
const std::vector<PageEntry>& PageTable();
const PageEntry& PageOf(PageId id);

}  // namespace z51::app
