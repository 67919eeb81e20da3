#pragma once

#include <QComboBox>

#include "svc_types.h"

// Lists the PTZ presets of one channel, read afresh each time the list opens.
// Item data is the preset number (0 for the leading blank item).
class PresetComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit PresetComboBox(CHN_ID chnId, QWidget* parent = nullptr);

    CHN_ID ChannelId() const { return m_chnId; }

    void showPopup() override;

private:
    void FillPresets();

    const CHN_ID m_chnId;
};
