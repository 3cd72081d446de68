#pragma once
// The connection page: how the tracker reaches the network and the server,
// the SIM's PIN, the audio channel and echo suppression; on its second tab
// the protocol and the parts of the full-state message (MessageMask).

#include "ui/Page.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace z51::pages {

class ConnectionPage final : public app::SettingsPage {
    Q_OBJECT
public:
    ConnectionPage(QWidget* parent, app::PageContext context);

    void ShowSettings() override;
    void Apply() override;
    void onProtocolOrPartsChanged();

    // The full-state message's body size for a mask: 21 bytes when it is 0,
    // otherwise 21 + 4 + the bytes of every part whose bit is set.
    static int MessageSize(std::uint32_t mask);
    static constexpr int kMaxMessageSize = 120;

    QLineEdit *voxGainEdit, *minMicEnergyEdit, *silencePeriodEdit, *speakerVolumeEdit, *pinEdit, *apnEdit, *loginEdit,
        *passwordEdit, *serverIpEdit, *serverPortEdit, *micLevelEdit, *reconnectTimeEdit, *serverPasswordEdit;
    QComboBox* protocolBox;
    QGroupBox* messagePartsBox;              // "Состав сообщения"
    QCheckBox* positionPartBox;              // time and position: always
    QCheckBox* maskPartBox;                  // the mask itself: when it is not 0
    std::array<QCheckBox*, 29> partBoxes{};  // the parts that may be chosen, in mask order
    QLabel* messageSizeLabel;

private:
    // A text field: its edit, how messages name it, its variable and how
    // many characters the page stores.
    struct TextField {
        QLineEdit* edit;
        QString label;
        QString variable;
        int keep;
    };
    std::vector<TextField> TextFields() const;
    std::uint32_t MaskFromBoxes() const;
    void ShowMask(std::uint32_t mask);
    // The number fields' and the server port's texts as the last ShowSettings
    // showed them: a value the user did not touch is kept as it is, even
    // outside its limit.
    std::map<const QLineEdit*, QString> shown_;
    // The text fields the last Apply cut to their length.
    std::set<const QLineEdit*> cut_;
};

}  // namespace z51::pages
