#pragma once
// The broadcast channel tree: audio channels that can broadcast, with check
// boxes; ticks are the broadcast list the form settles.

#include "audio/audio_channel_panel.h"

class BroadcastPanel : public AudioChannelPanel {
    Q_OBJECT

public:
    explicit BroadcastPanel(QWidget* parent = nullptr);
    ~BroadcastPanel() override;
};
