#include "app/PageTable.h"

#include "pages/ConnectionPage.h"
#include "pages/DiagnosticPage.h"
#include "pages/FirmwarePage.h"
#include "pages/GridPages.h"
#include "pages/InputsOutputsPage.h"
#include "pages/LogPage.h"
#include "pages/RulesPage.h"
#include "pages/TrackPage.h"

#include <stdexcept>

namespace z51::app {

namespace {

template <typename Page>
Page* Make(QWidget* parent, PageContext context) {
    return new Page(parent, context);
}

}  // namespace

const std::vector<PageEntry>& PageTable() {
    // The tool pages are made once and kept, so a log read or an automatic
    // refresh goes on, and what they show stays, while another page is shown.
    static const std::vector<PageEntry> table = {
        {PageId::Update, std::nullopt, "Обновление", Make<pages::FirmwarePage>, true, true},
        {PageId::Log, std::nullopt, "Журнал", Make<pages::LogPage>, true, true},
        {PageId::Diagnostic, std::nullopt, "Диагностика", Make<pages::DiagnosticPage>, true, true},
        {PageId::Settings, std::nullopt, "Настройки", nullptr, false, true},
        {PageId::Connection, PageId::Settings, "Связь", Make<pages::ConnectionPage>},
        {PageId::InputsOutputs, PageId::Settings, "Входы и выходы", Make<pages::InputsOutputsPage>},
        {PageId::OutgoingSms, PageId::Settings, "Исходящие SMS", Make<pages::TSMSFrame1>},
        {PageId::UssdRequests, PageId::Settings, "Запросы USSD", Make<pages::UssdPage>},
        {PageId::Commands, PageId::Settings, "Команды", Make<pages::SmsCommandsPage>},
        {PageId::Phones, PageId::Settings, "Телефоны", Make<pages::PhonesPage>},
        {PageId::Timers, PageId::Settings, "Таймеры", Make<pages::TimersPage>},
        {PageId::ModeNames, PageId::Settings, "Названия режимов", Make<pages::ModesPage>},
        {PageId::TrackQuality, PageId::Settings, "Качество трека", Make<pages::TrackPage>},
        {PageId::Rules, std::nullopt, "События", Make<pages::RulesPage>},
    };
    return table;
}

const PageEntry& PageOf(PageId id) {
    for (const PageEntry& entry : PageTable()) {
        if (entry.id == id) return entry;
    }
    throw std::logic_error("a page id without its table entry");
}

}  // namespace z51::app
