/*
 * Builds six settings pages whose grids are described as data. Small helpers make the column
 * descriptions, and each constructor passes AddGrid a grid description and a caption, then adds
 * any help text or buttons. Text columns carry an accessor that returns a row's character buffer
 * in the settings image, along with that buffer's size. Numeric columns carry an accessor that
 * returns a reference to an int32 field, and count columns carry an event code base. Each
 * constructor calls Finish last, once all its grids and rows are in place.
 */
#include "pages/GridPages.h"
#include "rules/CodeBases.h"

#include "pages/MessageTagsDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace z51::pages {

namespace {

using Kind = GridColumn::Kind;
using settings::SettingsImage;

// Makes the function that names rows and their setting variables by putting the row number between
// prefix and suffix, so Named("SMS", "_text") gives "SMS3_text" for row 3. Prefix and suffix are
// captured by value, so the function stays valid after this call returns.
std::function<QString(int)> Named(const QString& prefix, const QString& suffix = {}) {
    return [prefix, suffix](int row) { return prefix + QString::number(row) + suffix; };
}

// Describes a text column bound to a character buffer of size bytes in the settings image. The
// field accessor is called with the image and a row number, and variable gives the row's setting
// name. The limit defaults to 0, while ModesPage passes 30 for its 32-byte buffer.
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

// Describes a column with no settings field of its own: it carries only the header, the width and
// an event code base, here the timer-fired or command-received code.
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
    // Every phone column shares this header, a width of 100 and a 16-byte field; only the buffer
    // and the variable name differ.
    GridColumn c = TextColumn(QCoreApplication::translate("z51::pages::GridPages", "Значение"), 100, std::move(field),
                              16, std::move(variable));
    c.trim = true;
    c.tooLong = GridColumn::TooLong::Refuse;
    return c;
}

}  // namespace

TimersPage::TimersPage(QWidget* parent, app::PageContext context) : GridPage(parent, context, "TimersPage") {
    auto* row = new QHBoxLayout;
    GridColumn period;
    period.header = QCoreApplication::translate("z51::pages::GridPages", "Период, мс");
    period.width = 70;
    period.kind = Kind::Period;
    // The period and type columns bind by reference to each timer's int32 fields, so the grid
    // reads and writes the settings image in place.
    period.number = [](SettingsImage& s, int n) -> std::int32_t& { return s.timers[n].period; };
    GridColumn type;
    type.header = QCoreApplication::translate("z51::pages::GridPages", "Тип");
    type.width = 80;
    type.kind = Kind::TimerType;
    type.number = [](SettingsImage& s, int n) -> std::int32_t& { return s.timers[n].type; };
    // The timers grid goes into the row layout passed as the last argument, so the help label
    // added next sits to its right. The last column carries the timer-fired event code.
    TimersGrid = AddGrid({"TimersGrid",
                          QCoreApplication::translate("z51::pages::GridPages", "Имя"),
                          60,
                          Named(QStringLiteral("TIMER")),
                          settings::kTimerCount,
                          {period, type,
                           CountColumn(QCoreApplication::translate("z51::pages::GridPages", "Действий"), 60,
                                       rules::codes::kTimerFired)}},
                         QCoreApplication::translate("z51::pages::GridPages", "Циклические таймера"), row);
    auto* help = new QLabel(QCoreApplication::translate(
        "z51::pages::GridPages",
        "Период таймеров устанавливается в миллисекундах. Если таймер не используется  необходимо установить период "
        "равным нулю. Циклический таймер запускается автоматически при включении и перезапускается после "
        "срабатывания"));
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignTop);
    // Stretch factor 1 lets the help text take the width left over beside the grid.
    row->addWidget(help, 1);
    // The page's own layout is cast to a box layout, so it must be a QBoxLayout by this point.
    static_cast<QBoxLayout*>(layout())->addLayout(row, 1);
    Finish();
}

PhonesPage::PhonesPage(QWidget* parent, app::PageContext context) : GridPage(parent, context, "PhonesPage") {
    auto* row = new QHBoxLayout;
    // Both phone grids go into one row layout, so they stand side by side, incoming on the left
    // and outgoing on the right. Their name columns differ only in width, 60 and 65.
    InGrid = AddGrid({"InGrid",
                      QCoreApplication::translate("z51::pages::GridPages", "Имя"),
                      60,
                      Named(QStringLiteral("INCALL")),
                      settings::kPhoneCount,
                      {PhoneColumn([](SettingsImage& s, int n) { return s.InCommingNumber[n]; },
                                   Named(QStringLiteral("InCommingNumber")))}},
                     QCoreApplication::translate("z51::pages::GridPages", "Входящие"), row);
    OutGrid = AddGrid({"OutGrid",
                       QCoreApplication::translate("z51::pages::GridPages", "Имя"),
                       65,
                       Named(QStringLiteral("OUTCALL")),
                       settings::kPhoneCount,
                       {PhoneColumn([](SettingsImage& s, int n) { return s.OutCommingNumber[n]; },
                                    Named(QStringLiteral("OutCommingNumber")))}},
                      QCoreApplication::translate("z51::pages::GridPages", "Исходящие"), row);
    static_cast<QBoxLayout*>(layout())->addLayout(row, 1);
    Finish();
}

TSMSFrame1::TSMSFrame1(QWidget* parent, app::PageContext context) : GridPage(parent, context, "TSMSFrame1") {
    // Unlike the timers and phones pages, no row layout is passed here, so the tags button's row
    // is added below the grid. The number buffer holds 16 bytes and the text buffer 80.
    SMSGrid = AddGrid({"SMSGrid",
                       QCoreApplication::translate("z51::pages::GridPages", "Имя"),
                       45,
                       Named(QStringLiteral("SMS")),
                       settings::kSmsCount,
                       {TextColumn(
                            QCoreApplication::translate("z51::pages::GridPages", "Телефон"), 80,
                            [](SettingsImage& s, int n) { return s.sms[n].number; }, 16,
                            Named(QStringLiteral("SMS"), QStringLiteral("_number"))),
                        TextColumn(
                            QCoreApplication::translate("z51::pages::GridPages", "Текст SMS, (только латиница)"), 350,
                            [](SettingsImage& s, int n) { return s.sms[n].text; }, 80,
                            Named(QStringLiteral("SMS"), QStringLiteral("_text")))}},
                      QCoreApplication::translate("z51::pages::GridPages", "Исходящие SMS"));
    tagsButton = new QPushButton(QCoreApplication::translate("z51::pages::GridPages", "Список тегов"));
    tagsButton->setObjectName(QStringLiteral("tagsButton"));
    connect(tagsButton, &QPushButton::clicked, this, &TSMSFrame1::onTagsClicked);
    auto* row = new QHBoxLayout;
    row->addWidget(tagsButton);
    row->addStretch();
    static_cast<QBoxLayout*>(layout())->addLayout(row);
    Finish();
}

// Opens the message tags dialog modally on the stack; its result is not used, and the dialog is
// destroyed when exec returns.
void TSMSFrame1::onTagsClicked() {
    MessageTagsDialog form(this);
    form.exec();
}

SmsCommandsPage::SmsCommandsPage(QWidget* parent, app::PageContext context)
    : GridPage(parent, context, "SmsCommandsPage") {
    AddHelp(QCoreApplication::translate(
        "z51::pages::GridPages",
        "При получении SMS с заданным содержимым (командой), или получении GPRS сообщения с текстом "
        "команды  генерируется соответствующее событие -  \"Command#\""));
    // The command text buffer holds 64 bytes; the second column carries the command-received event
    // code.
    AddGrid({"Grid",
             QStringLiteral("#"),
             70,
             Named(QStringLiteral("Command")),
             settings::kCommandCount,
             {TextColumn(
                  QCoreApplication::translate("z51::pages::GridPages", "Текст команды (только латиница)"), 270,
                  [](SettingsImage& s, int n) { return s.Command[n]; }, 64, Named(QStringLiteral("Command"))),
              CountColumn(QCoreApplication::translate("z51::pages::GridPages", "Кол-во акций"), 80,
                          rules::codes::kCommandReceived)}},
            QCoreApplication::translate("z51::pages::GridPages", "Команды"));
    Finish();
}

UssdPage::UssdPage(QWidget* parent, app::PageContext context) : GridPage(parent, context, "UssdPage") {
    AddHelp(QCoreApplication::translate(
        "z51::pages::GridPages",
        "Пример запроса:  *100#  (*# обязательно) . Поле \"Телефон\" - номер на который отсылается SMS с ответом."));
    // Request buffers hold 32 bytes and reply-number buffers 16. The variable names add _Request
    // or _Number after USSD and the row number, for example USSD0_Request.
    AddGrid({"Grid",
             QCoreApplication::translate("z51::pages::GridPages", "Имя #"),
             70,
             Named(QStringLiteral("USSD")),
             settings::kUssdCount,
             {TextColumn(
                  QCoreApplication::translate("z51::pages::GridPages", "*запрос#"), 80,
                  [](SettingsImage& s, int n) { return s.ussd[n].request; }, 32,
                  Named(QStringLiteral("USSD"), QStringLiteral("_Request"))),
              TextColumn(
                  QCoreApplication::translate("z51::pages::GridPages", "Телефон"), 100,
                  [](SettingsImage& s, int n) { return s.ussd[n].number; }, 16,
                  Named(QStringLiteral("USSD"), QStringLiteral("_Number")))}},
            QCoreApplication::translate("z51::pages::GridPages", "USSD Запросы"));
    Finish();
}

ModesPage::ModesPage(QWidget* parent, app::PageContext context) : GridPage(parent, context, "ModesPage") {
    AddHelp(QCoreApplication::translate(
        "z51::pages::GridPages",
        "Устройство может находится в одном из 4-х режимов. В зависимости от режима изменяется "
        "реакция устройства на возникающие события. После включения всегда устанавливается режим "
        "\"Mode0\"."));
    // The names stay in the configurator: not in the settings text, so no
    // check of what the text can carry; at most 30 characters.
    AddGrid({"Grid",
             QCoreApplication::translate("z51::pages::GridPages", "Режим"),
             70,
             Named(QStringLiteral("MODE")),
             settings::kModeCount,
             {TextColumn(
                 QCoreApplication::translate("z51::pages::GridPages", "Пользовательское имя"), 200,
                 [](SettingsImage& s, int n) { return s.ModeName[n]; }, 32, nullptr, 30)}},
            QCoreApplication::translate("z51::pages::GridPages", "Список  режимов"));
    Finish();
}

}  // namespace z51::pages
