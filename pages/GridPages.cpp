#include "pages/GridPages.h"
#include "rules/CodeBases.h"

#include "pages/MessageTagsDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace z51::pages {

namespace {

using Kind = GridColumn::Kind;
using settings::SettingsImage;

std::function<QString(int)> Named(const QString& prefix, const QString& suffix = {}) {
    return [prefix, suffix](int row) { return prefix + QString::number(row) + suffix; };
}

GridColumn TextColumn(QString header, int width, std::function<char*(SettingsImage&, int)> field, std::size_t size,
                      std::function<QString(int)> variable, int limit = 0) {
    GridColumn c;
    c.header = std::move(header);
    c.width = width;
    c.kind = Kind::Text;
    c.field = std::move(field);
    c.fieldSize = size;
    c.variable = std::move(variable);
    c.limit = limit;
    return c;
}

GridColumn CountColumn(QString header, int width, int eventBase) {
    GridColumn c;
    c.header = std::move(header);
    c.width = width;
    c.kind = Kind::Count;
    c.eventBase = eventBase;
    return c;
}

// A phone number: blanks trimmed, and a number longer than its field is
// refused (not cut) so a number is never dialled wrong.
GridColumn PhoneColumn(std::function<char*(SettingsImage&, int)> field, std::function<QString(int)> variable) {
    GridColumn c = TextColumn(QStringLiteral("Значение"), 100, std::move(field), 16, std::move(variable));
    c.trim = true;
    c.tooLong = GridColumn::TooLong::Refuse;
    return c;
}

}  // namespace

TimersPage::TimersPage(QWidget* parent, app::PageContext context) : GridPage(parent, context, "TimersPage") {
    auto* row = new QHBoxLayout;
    GridColumn period;
    period.header = QStringLiteral("Период, мс");
    period.width = 70;
    period.kind = Kind::Period;
    period.number = [](SettingsImage& s, int n) -> std::int32_t& { return s.timers[n].period; };
    GridColumn type;
    type.header = QStringLiteral("Тип");
    type.width = 80;
    type.kind = Kind::TimerType;
    type.number = [](SettingsImage& s, int n) -> std::int32_t& { return s.timers[n].type; };
    TimersGrid = AddGrid({"TimersGrid",
                          QStringLiteral("Имя"),
                          60,
                          Named(QStringLiteral("TIMER")),
                          settings::kTimerCount,
                          {period, type, CountColumn(QStringLiteral("Действий"), 60, rules::codes::kTimerFired)}},
                         QStringLiteral("Циклические таймера"), row);
    auto* help = new QLabel(QStringLiteral(
        "Период таймеров устанавливается в миллисекундах. Если таймер не используется  необходимо установить период "
        "равным нулю. Циклический таймер запускается автоматически при включении и перезапускается после "
        "срабатывания"));
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignTop);
    row->addWidget(help, 1);
    static_cast<QBoxLayout*>(layout())->addLayout(row, 1);
    Finish();
}

PhonesPage::PhonesPage(QWidget* parent, app::PageContext context) : GridPage(parent, context, "PhonesPage") {
    auto* row = new QHBoxLayout;
    InGrid = AddGrid({"InGrid",
                      QStringLiteral("Имя"),
                      60,
                      Named(QStringLiteral("INCALL")),
                      settings::kPhoneCount,
                      {PhoneColumn([](SettingsImage& s, int n) { return s.InCommingNumber[n]; },
                                   Named(QStringLiteral("InCommingNumber")))}},
                     QStringLiteral("Входящие"), row);
    OutGrid = AddGrid({"OutGrid",
                       QStringLiteral("Имя"),
                       65,
                       Named(QStringLiteral("OUTCALL")),
                       settings::kPhoneCount,
                       {PhoneColumn([](SettingsImage& s, int n) { return s.OutCommingNumber[n]; },
                                    Named(QStringLiteral("OutCommingNumber")))}},
                      QStringLiteral("Исходящие"), row);
    static_cast<QBoxLayout*>(layout())->addLayout(row, 1);
    Finish();
}

TSMSFrame1::TSMSFrame1(QWidget* parent, app::PageContext context) : GridPage(parent, context, "TSMSFrame1") {
    SMSGrid = AddGrid({"SMSGrid",
                       QStringLiteral("Имя"),
                       45,
                       Named(QStringLiteral("SMS")),
                       settings::kSmsCount,
                       {TextColumn(
                            QStringLiteral("Телефон"), 80, [](SettingsImage& s, int n) { return s.sms[n].number; }, 16,
                            Named(QStringLiteral("SMS"), QStringLiteral("_number"))),
                        TextColumn(
                            QStringLiteral("Текст SMS, (только латиница)"), 350,
                            [](SettingsImage& s, int n) { return s.sms[n].text; }, 80,
                            Named(QStringLiteral("SMS"), QStringLiteral("_text")))}},
                      QStringLiteral("Исходящие SMS"));
    tagsButton = new QPushButton(QStringLiteral("Список тегов"));
    tagsButton->setObjectName(QStringLiteral("tagsButton"));
    connect(tagsButton, &QPushButton::clicked, this, &TSMSFrame1::onTagsClicked);
    auto* row = new QHBoxLayout;
    row->addWidget(tagsButton);
    row->addStretch();
    static_cast<QBoxLayout*>(layout())->addLayout(row);
    Finish();
}

void TSMSFrame1::onTagsClicked() {
    MessageTagsDialog form(this);
    form.exec();
}

SmsCommandsPage::SmsCommandsPage(QWidget* parent, app::PageContext context)
    : GridPage(parent, context, "SmsCommandsPage") {
    AddHelp(
        QStringLiteral("При получении SMS с заданным содержимым (командой), или получении GPRS сообщения с текстом "
                       "команды  генерируется соответствующее событие -  \"Command#\""));
    AddGrid({"Grid",
             QStringLiteral("#"),
             70,
             Named(QStringLiteral("Command")),
             settings::kCommandCount,
             {TextColumn(
                  QStringLiteral("Текст команды (только латиница)"), 270,
                  [](SettingsImage& s, int n) { return s.Command[n]; }, 64, Named(QStringLiteral("Command"))),
              CountColumn(QStringLiteral("Кол-во акций"), 80, rules::codes::kCommandReceived)}},
            QStringLiteral("Команды"));
    Finish();
}

UssdPage::UssdPage(QWidget* parent, app::PageContext context) : GridPage(parent, context, "UssdPage") {
    AddHelp(QStringLiteral(
        "Пример запроса:  *100#  (*# обязательно) . Поле \"Телефон\" - номер на который отсылается SMS с ответом."));
    AddGrid({"Grid",
             QStringLiteral("Имя #"),
             70,
             Named(QStringLiteral("USSD")),
             settings::kUssdCount,
             {TextColumn(
                  QStringLiteral("*запрос#"), 80, [](SettingsImage& s, int n) { return s.ussd[n].request; }, 32,
                  Named(QStringLiteral("USSD"), QStringLiteral("_Request"))),
              TextColumn(
                  QStringLiteral("Телефон"), 100, [](SettingsImage& s, int n) { return s.ussd[n].number; }, 16,
                  Named(QStringLiteral("USSD"), QStringLiteral("_Number")))}},
            QStringLiteral("USSD Запросы"));
    Finish();
}

ModesPage::ModesPage(QWidget* parent, app::PageContext context) : GridPage(parent, context, "ModesPage") {
    AddHelp(
        QStringLiteral("Устройство может находится в одном из 4-х режимов. В зависимости от режима изменяется "
                       "реакция устройства на возникающие события. После включения всегда устанавливается режим "
                       "\"Mode0\"."));
    // The names stay in the configurator: not in the settings text, so no
    // check of what the text can carry; at most 30 characters.
    AddGrid({"Grid",
             QStringLiteral("Режим"),
             70,
             Named(QStringLiteral("MODE")),
             settings::kModeCount,
             {TextColumn(
                 QStringLiteral("Пользовательское имя"), 200, [](SettingsImage& s, int n) { return s.ModeName[n]; }, 32,
                 nullptr, 30)}},
            QStringLiteral("Список  режимов"));
    Finish();
}

}  // namespace z51::pages
