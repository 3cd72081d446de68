/*
 * Builds the overview page and turns an OverviewState into its two texts. The constructor lays out
 * a tracker box, a settings box and a box of buttons for the window's actions. ShowSettings asks
 * the state callback for a fresh OverviewState on each call and passes it through the two static
 * line builders. Those builders are public, so the same texts can be made without a page.
 */
#include "app/OverviewPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace z51::app {

OverviewPage::OverviewPage(QWidget* parent, PageContext context, std::function<OverviewState()> state,
                           const QList<QAction*>& nextSteps)
    : Page(parent, context), state_(std::move(state)) {
    setObjectName(QStringLiteral("OverviewPage"));
    auto* layout = new QVBoxLayout(this);
    // Makes one titled box that holds a wrapped, selectable label, and stores that label through
    // the reference, so the member pointers are set before the setObjectName calls below.
    const auto section = [layout](const QString& title, QLabel*& text) {
        auto* box = new QGroupBox(title);
        auto* boxLayout = new QVBoxLayout(box);
        text = new QLabel;
        text->setWordWrap(true);
        // Wrapped lines take the height they need, whatever the page's width.
        text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        boxLayout->addWidget(text);
        layout->addWidget(box);
    };
    section(tr("Трекер"), TrackerText);
    TrackerText->setObjectName(QStringLiteral("TrackerText"));
    section(tr("Настройки"), SettingsText);
    SettingsText->setObjectName(QStringLiteral("SettingsText"));

    auto* steps = new QGroupBox(tr("Что дальше"));
    auto* stepsLayout = new QVBoxLayout(steps);
    for (QAction* action : nextSteps) {
        // The window's own actions: their texts, hints and availability.
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        stepsLayout->addWidget(button);
    }
    layout->addWidget(steps);
    // The stretch keeps the three boxes at the top when the page is taller than they need.
    layout->addStretch();
}

QString OverviewPage::TrackerLines(const TrackerFacts& s) {
    // An empty port means no exchange has answered yet, so the whole text is one hint instead of
    // three lines.
    if (s.port.isEmpty()) {
        return tr(
            "Трекер в этом сеансе еще не отвечал. Загрузите настройки из устройства или найдите "
            "трекер кнопкой «Поиск порта» на странице «Обновление».");
    }
    QStringList lines{tr("Порт: %1").arg(s.port)};
    // An id of -1, the TrackerFacts default, shows the hint for the ID button; any id from 0 up is
    // printed.
    lines << (s.id >= 0 ? tr("Идентификационный номер: %1").arg(s.id)
                        : tr("Идентификационный номер: еще не известен (кнопка «ID номер» на странице «Обновление»)"));
    // The type is shown only together with a version: a known type with an empty version still
    // gets the "not known" line.
    lines << (s.version.isEmpty()
                  ? tr("Версия прошивки трекера: еще не известна (кнопка «Версия ПО» на странице «Обновление»)")
                  : tr("Тип: %1, версия прошивки трекера: %2").arg(s.type, s.version));
    return lines.join('\n');
}

QString OverviewPage::SettingsLines(const OverviewState& s) {
    // Without loaded settings the other fields are not read, whatever they hold.
    if (!s.settingsLoaded) {
        return tr(
            "Настройки не загружены: загрузите их из устройства, откройте из файла или создайте "
            "мастером быстрой настройки.");
    }
    QStringList lines{tr("Настройки %1.").arg(s.settingsSource)};
    lines << (s.changed ? tr("Изменены и еще не сохранены ни в файл, ни в трекер.")
                        : tr("Изменений после загрузки или сохранения нет."));
    lines << (s.lastWritten.isEmpty() ? tr("В этом сеансе в трекер не записывались.")
                                      : tr("Последняя запись в трекер: %1.").arg(s.lastWritten));
    lines << (s.lastBackup.isEmpty() ? tr("Резервных копий настроек трекеров нет.")
                                     : tr("Последняя резервная копия: %1, в папке резервных копий "
                                          "(«Файл» → «Восстановить из резервной копии...»).")
                                           .arg(s.lastBackup));
    return lines.join('\n');
}

void OverviewPage::ShowSettings() {
    // With no callback a default OverviewState is shown, which gives the "not answered yet" and
    // "not loaded" texts.
    const OverviewState s = state_ ? state_() : OverviewState{};
    TrackerText->setText(TrackerLines(s.tracker));
    SettingsText->setText(SettingsLines(s));
}

}  // namespace z51::app
