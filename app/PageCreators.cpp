// The pages of the tree, by node text. Nodes whose page is not built yet
// create no page.

#include "app/MainForm.h"
#include "pages/ConnectFrame.h"
#include "pages/GridPages.h"
#include "pages/IOFrame.h"
#include "pages/TrackFrame.h"
#include "pages/ActionListFrame.h"
#include "pages/DiagnosticFrame.h"
#include "pages/LogFrame.h"
#include "pages/UpdateFrame.h"

namespace z51::app {

namespace {

// Adapts any page type with a (parent, context) constructor to the PageCreator signature, so the
// map can hold one function per page type.
template <typename Page>
TPage* Make(QWidget* parent, PageContext context) {
    // The page is made with new and returned as a plain pointer; with a non-null parent, Qt
    // deletes it together with that widget.
    return new Page(parent, context);
}

}  // namespace

const std::map<QString, PageCreator>& PageCreators() {
    // Built on the first call and shared by every later one; keys are compared with the node text
    // as whole strings, so a node whose text differs finds no creator.
    static const std::map<QString, PageCreator> creators = {
        {QStringLiteral("Связь"), Make<pages::TConnectFrame>},
        {QStringLiteral("Входы и выходы"), Make<pages::TIOFrame>},
        {QStringLiteral("Таймеры"), Make<pages::TTimerFrame>},
        {QStringLiteral("Телефоны"), Make<pages::TTelephoneFrame>},
        {QStringLiteral("Исходящие SMS"), Make<pages::TSMSFrame1>},
        {QStringLiteral("Команды"), Make<pages::TSmsCommandFrame>},
        {QStringLiteral("Запросы USSD"), Make<pages::TUSSDFrame>},
        {QStringLiteral("Названия режимов"), Make<pages::TModeFrame>},
        {QStringLiteral("События"),
         [](QWidget* parent, PageContext context) -> TPage* { return new rules::TActionListFrame(parent, context); }},
        {QStringLiteral("Диагностика"),
         [](QWidget* parent, PageContext context) -> TPage* { return new tools::TDiagnosticFrame(parent, context); }},
        {QStringLiteral("Обновление"),
         [](QWidget* parent, PageContext context) -> TPage* { return new tools::TUpdateFrame(parent, context); }},
        {QStringLiteral("Журнал"),
         [](QWidget* parent, PageContext context) -> TPage* { return new tools::TLogFrame(parent, context); }},
        {QStringLiteral("Качество трека"),
         [](QWidget* parent, PageContext context) -> TPage* { return new pages::TTrackFrame(parent, context); }},
    };
    return creators;
}

}  // namespace z51::app
