#pragma once
// The six grid pages, each a description of its grids on the shared grid
// pattern: timers, phone numbers, outgoing SMS, SMS commands, USSD requests
// and mode names.

#include "pages/GridPage.h"

class QPushButton;

namespace z51::pages {

class TimersPage final : public GridPage {
    Q_OBJECT
public:
    TimersPage(QWidget* parent, app::PageContext context);
    BoundGrid* TimersGrid;
};

class PhonesPage final : public GridPage {
    Q_OBJECT
public:
    PhonesPage(QWidget* parent, app::PageContext context);
    BoundGrid* InGrid;
    BoundGrid* OutGrid;
};

class TSMSFrame1 final : public GridPage {
    Q_OBJECT
public:
    TSMSFrame1(QWidget* parent, app::PageContext context);
    // "Список тегов": the message tags dialog.
    void onTagsClicked();
    BoundGrid* SMSGrid;
    QPushButton* tagsButton;
};

class SmsCommandsPage final : public GridPage {
    Q_OBJECT
public:
    SmsCommandsPage(QWidget* parent, app::PageContext context);
};

class UssdPage final : public GridPage {
    Q_OBJECT
public:
    UssdPage(QWidget* parent, app::PageContext context);
};

class ModesPage final : public GridPage {
    Q_OBJECT
public:
    ModesPage(QWidget* parent, app::PageContext context);
};

}  // namespace z51::pages
