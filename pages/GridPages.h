#pragma once
// The six grid pages, each a description of its grids on the shared grid
// pattern: timers, phone numbers, outgoing SMS, SMS commands, USSD requests
// and mode names.

#include "pages/GridPage.h"

class QPushButton;

namespace z51::pages {

class TTimerFrame final : public TGridPage {
    Q_OBJECT
public:
    TTimerFrame(QWidget* parent, app::PageContext context);
    BoundGrid* TimersGrid;
};

class TTelephoneFrame final : public TGridPage {
    Q_OBJECT
public:
    TTelephoneFrame(QWidget* parent, app::PageContext context);
    BoundGrid* InGrid;
    BoundGrid* OutGrid;
};

class TSMSFrame1 final : public TGridPage {
    Q_OBJECT
public:
    TSMSFrame1(QWidget* parent, app::PageContext context);
    // "Список тегов": the message tags dialog.
    void onTagsClicked();
    BoundGrid* SMSGrid;
    QPushButton* tagsButton;
};

class TSmsCommandFrame final : public TGridPage {
    Q_OBJECT
public:
    TSmsCommandFrame(QWidget* parent, app::PageContext context);
};

class TUSSDFrame final : public TGridPage {
    Q_OBJECT
public:
    TUSSDFrame(QWidget* parent, app::PageContext context);
};

class TModeFrame final : public TGridPage {
    Q_OBJECT
public:
    TModeFrame(QWidget* parent, app::PageContext context);
};

}  // namespace z51::pages
