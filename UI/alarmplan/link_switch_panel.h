#pragma once
// The alarm outputs an output action may switch, under the devices that have
// alarm outputs.

#include "alarmplan/link_chn_panel.h"

class LinkSwitchPanel : public LinkChnPanel {
    Q_OBJECT

public:
    explicit LinkSwitchPanel(QWidget* parent = nullptr);
};
