#pragma once
// The track quality page: the track recording mode and the minimum speed.

#include "ui/Page.h"

class QLineEdit;
class QRadioButton;

namespace z51::pages {

class TrackPage final : public app::SettingsPage {
    Q_OBJECT
public:
    TrackPage(QWidget* parent, app::PageContext context);

    void ShowSettings() override;
    void Apply() override;

    QRadioButton* CityRB;
    QRadioButton* NormaRB;
    QRadioButton* CountryRB;
    QLineEdit* minSpeedEdit;
};

}  // namespace z51::pages
