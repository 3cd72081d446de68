/*
 * Lists every tree node below the root once, in tree order, each with the function that makes its
 * page. Update, Log and Diagnostic are made once and kept, and they show before settings are
 * loaded. Settings has no creator, so its node shows the overview. The settings pages hang under
 * Settings, while Rules sits directly under the root. PageOf looks an id up in this table.
 */
#include "app/PageTable.h"

#include "pages/ConnectionPage.h"
#include "pages/DiagnosticPage.h"
#include "pages/FirmwarePage.h"
#include "pages/GridPages.h"
#include "pages/InputsOutputsPage.h"
#include "pages/LogPage.h"
#include "pages/RulesPage.h"
#include "pages/TrackPage.h"

#include <QCoreApplication>

#include <stdexcept>

namespace z51::app {

namespace {

// Turns any page class that can be built from (parent, context) into a creator of the PageCreator
// shape.
template <typename Page>
Page* Make(QWidget* parent, PageContext context) {
    return new Page(parent, context);
}

}  // namespace

// The titles are only marked with QT_TRANSLATE_NOOP under the "PageTable" context: the stored
// pointer is the Russian literal itself. Entries that omit the last two fields get kept and
// alwaysShown as false.
const std::vector<PageEntry>& PageTable() {
    // The tool pages are made once and kept, so a log read or an automatic
    // refresh goes on, and what they show stays, while another page is shown.
    static const std::vector<PageEntry> table = {
        {PageId::Update, std::nullopt, QT_TRANSLATE_NOOP("PageTable", "Обновление"), Make<pages::FirmwarePage>, true,
         true},
        {PageId::Log, std::nullopt, QT_TRANSLATE_NOOP("PageTable", "Журнал"), Make<pages::LogPage>, true, true},
        {PageId::Diagnostic, std::nullopt, QT_TRANSLATE_NOOP("PageTable", "Диагностика"), Make<pages::DiagnosticPage>,
         true, true},
        {PageId::Settings, std::nullopt, QT_TRANSLATE_NOOP("PageTable", "Настройки"), nullptr, false, true},
        {PageId::Connection, PageId::Settings, QT_TRANSLATE_NOOP("PageTable", "Связь"), Make<pages::ConnectionPage>},
        {PageId::InputsOutputs, PageId::Settings, QT_TRANSLATE_NOOP("PageTable", "Входы и выходы"),
         Make<pages::InputsOutputsPage>},
        {PageId::OutgoingSms, PageId::Settings, QT_TRANSLATE_NOOP("PageTable", "Исходящие SMS"),
         Make<pages::TSMSFrame1>},
        {PageId::UssdRequests, PageId::Settings, QT_TRANSLATE_NOOP("PageTable", "Запросы USSD"), Make<pages::UssdPage>},
        {PageId::Commands, PageId::Settings, QT_TRANSLATE_NOOP("PageTable", "Команды"), Make<pages::SmsCommandsPage>},
        {PageId::Phones, PageId::Settings, QT_TRANSLATE_NOOP("PageTable", "Телефоны"), Make<pages::PhonesPage>},
        {PageId::Timers, PageId::Settings, QT_TRANSLATE_NOOP("PageTable", "Таймеры"), Make<pages::TimersPage>},
        {PageId::ModeNames, PageId::Settings, QT_TRANSLATE_NOOP("PageTable", "Названия режимов"),
         Make<pages::ModesPage>},
        {PageId::TrackQuality, PageId::Settings, QT_TRANSLATE_NOOP("PageTable", "Качество трека"),
         Make<pages::TrackPage>},
        {PageId::Rules, std::nullopt, QT_TRANSLATE_NOOP("PageTable", "События"), Make<pages::RulesPage>},
    };
    return table;
}

const PageEntry& PageOf(PageId id) {
    // A linear search over the fourteen entries; the first entry with the id wins.
    for (const PageEntry& entry : PageTable()) {
        if (entry.id == id) return entry;
    }
    // Reached only when an id has no row in the table, that is, when the enum and the table are
    // out of step.
    throw std::logic_error("a page id without its table entry");
}

}  // namespace z51::app
