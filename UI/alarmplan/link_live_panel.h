#pragma once
// The cameras a live view action may open: video channels the user may watch
// live, under encoding, shared cloud and plate camera devices.

#include "alarmplan/link_chn_panel.h"

class LinkLivePanel : public LinkChnPanel {
    Q_OBJECT

public:
    explicit LinkLivePanel(QWidget* parent = nullptr);
};
