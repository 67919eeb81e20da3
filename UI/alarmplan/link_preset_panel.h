#pragma once
// The cameras a preset action may turn: video channels the user may steer,
// under encoding, shared cloud and plate camera devices.

#include "alarmplan/link_chn_panel.h"

class LinkPresetPanel : public LinkChnPanel {
    Q_OBJECT

public:
    explicit LinkPresetPanel(QWidget* parent = nullptr);
};
