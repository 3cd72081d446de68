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

class TConnectFrame final : public app::TSettingsPage {
    Q_OBJECT
public:
    TConnectFrame(QWidget* parent, app::PageContext context);

    void Update() override;
    void Apply() override;
    void ComboBox1Change();

    // The full-state message's body size for a mask: 21 bytes when it is 0,
    // otherwise 21 + 4 + the bytes of every part whose bit is set.
    static int MessageSize(std::uint32_t mask);
    static constexpr int kMaxMessageSize = 120;

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit12, *Edit13,
        *Edit15;
    QComboBox* ComboBox1;
    QGroupBox* MessageBox;                    // "Состав сообщения"
    QCheckBox* CheckBox30;                    // time and position: always
    QCheckBox* CheckBox31;                    // the mask itself: when it is not 0
    std::array<QCheckBox*, 29> CheckBoxes{};  // CheckBox1 ... CheckBox29
    QLabel* Label14;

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
    // The number fields' and the server port's texts as the last Update
    // showed them: a value the user did not touch is kept as it is, even
    // outside its limit.
    std::map<const QLineEdit*, QString> shown_;
    // The text fields the last Apply cut to their length.
    std::set<const QLineEdit*> cut_;
};

}  // namespace z51::pages
