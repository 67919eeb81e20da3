#pragma once
// The two-way audio channel tree: audio channels that can talk, dragged or
// double-clicked to start a talk; the talking channel carries a badge.

#include "audio/audio_channel_panel.h"

class IntercomPanel : public AudioChannelPanel {
    Q_OBJECT

public:
    explicit IntercomPanel(QWidget* parent = nullptr);
    ~IntercomPanel() override;

    CHN_ID TalkChannel() const { return m_talkChnId; }

signals:
    void play_audio(CHN_ID chn);

protected slots:
    void onTreeItemDoubleClicked(QModelIndex& index) override;

protected:
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override;
    void ApplyVoiceState(const CVoiceStateInfo& state) override;

private:
    CHN_ID m_talkChnId = -1;
};
