#pragma once
// The channel tree of the sequence and view editors: the video channels the
// live view offers, with check boxes.

#include "views/coll_chn_panel.h"

class PatrolChnPanel : public CollChnPanel {
    Q_OBJECT

public:
    // The filter the live page's channel tree lists with.
    static constexpr int kLiveFilter = 1;

    explicit PatrolChnPanel(QWidget* parent = nullptr)
        : CollChnPanel(parent)
    {
        SetModuleType(kLiveFilter);
    }
};
