/*
 * Builds the settings page for track recording quality: three radio buttons choose the recording
 * mode and a line edit holds the minimum speed threshold. ShowSettings copies the shared settings
 * image into the widgets. Apply reads the widgets back into that image and then calls ShowSettings
 * again. Any toggle or edit marks the page modified, so ShowSettings must clear that flag after it
 * fills the widgets.
 */
#include "pages/TrackPage.h"

#include "ui/IntegerField.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace z51::pages {

namespace {

// Codes stored in SettingsImage::TrackMode; ShowSettings and Apply convert between these codes and
// the three buttons.
constexpr std::int32_t kCityTrack = 1;
constexpr std::int32_t kNormalTrack = 2;
constexpr std::int32_t kCountryTrack = 3;

// The label is created without a parent; the layout it is added to reparents it, so the widget
// tree owns it.
QLabel* WrappedText(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

}  // namespace

TrackPage::TrackPage(QWidget* parent, app::PageContext context) : SettingsPage(parent, context) {
    setObjectName(QStringLiteral("TrackPage"));
    auto* layout = new QVBoxLayout(this);

    auto* modeBox = new QGroupBox(tr("Режим качества записи трека"));
    auto* modeLayout = new QVBoxLayout(modeBox);
    modeLayout->addWidget(WrappedText(
        tr("Данный парметр влияет на алгоритм вычисления точек трека. Для режима \"город\" трек описывается подробно, "
           "но большим количеством точек, что влияет на траффик. Режим \"трасса\" соответственно наоборот.")));
    CityRB = new QRadioButton(tr("город (подробный трек, много точек)"));
    NormaRB = new QRadioButton(tr("норма (оптимальный режим)"));
    CountryRB = new QRadioButton(tr("трасса  (мало точек, приблизительный трек)"));
    CityRB->setObjectName(QStringLiteral("CityRB"));
    NormaRB->setObjectName(QStringLiteral("NormaRB"));
    CountryRB->setObjectName(QStringLiteral("CountryRB"));
    // The layout makes modeBox the parent of all three buttons, so they are auto-exclusive
    // siblings and at most one is checked.
    for (QRadioButton* button : {CityRB, NormaRB, CountryRB}) {
        modeLayout->addWidget(button);
        // Toggled, not clicked: a screen reader checks a button without a click.
        connect(button, &QRadioButton::toggled, this, [this] { MarkModified(); });
    }
    layout->addWidget(modeBox);

    auto* speedBox = new QGroupBox(tr("Порог минимальной скорости"));
    auto* speedLayout = new QVBoxLayout(speedBox);
    speedLayout->addWidget(WrappedText(
        tr("Данный параметр используется для фильтрации эффекта \"звезды\" (запись ошибочного трека во время стоянки) "
           "и генерации событий \"TrackStop\" и \"TrackStart\". Для автомобиля обычно равно 10 км/ч. Для выключения "
           "надо ввести 0.")));
    auto* speedRow = new QHBoxLayout;
    minSpeedEdit = new QLineEdit;
    minSpeedEdit->setObjectName(QStringLiteral("minSpeedEdit"));
    minSpeedEdit->setAccessibleName(speedBox->title());
    // The field only needs room for a short integer such as 10; the unit label follows it on the
    // same row.
    minSpeedEdit->setMaximumWidth(80);
    speedRow->addWidget(minSpeedEdit);
    speedRow->addWidget(new QLabel(tr("км/ч")));
    speedRow->addStretch();
    speedLayout->addLayout(speedRow);
    connect(minSpeedEdit, &QLineEdit::textChanged, this, [this] { MarkModified(); });
    layout->addWidget(speedBox);
    layout->addStretch();
    AddButtonRow();
}

void TrackPage::ShowSettings() {
    const settings::SettingsImage& s = Settings();
    minSpeedEdit->setText(QString::number(s.MinSpeedSet));
    (s.TrackMode == kCityTrack ? CityRB : s.TrackMode == kCountryTrack ? CountryRB : NormaRB)->setChecked(true);
    // Filling the widgets can fire textChanged and toggled, which call MarkModified, so the flag
    // is cleared only after they are filled.
    SetModified(false);
}

void TrackPage::Apply() {
    // The speed is checked before anything is stored: a refused speed leaves
    // the mode as it was too, and the page modified.
    const auto speed = app::ReadIntegerField(minSpeedEdit, Dialogs_());
    // An empty result means the text was refused; returning here stores nothing at all.
    if (!speed) return;
    settings::SettingsImage& s = Settings();
    // With neither City nor Country checked, the mode falls back to Normal (2).
    s.TrackMode = CityRB->isChecked() ? kCityTrack : CountryRB->isChecked() ? kCountryTrack : kNormalTrack;
    s.MinSpeedSet = *speed;
    // Reshowing the stored values also clears the modified flag through SetModified(false).
    ShowSettings();
}

}  // namespace z51::pages
