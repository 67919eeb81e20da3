#pragma once
// The volume pop-up of the speaker (a pane's sound) or of speaker and
// microphone (two-way audio). It calls the library directly on the UI thread
// and hides itself when it loses activation.

#include <QWidget>

namespace Ui {
class VideoVolume;
}

class VideoVolume : public QWidget {
    Q_OBJECT

public:
    VideoVolume(bool bSpeaker, bool bMic, QWidget* parent = nullptr);
    ~VideoVolume() override;

    Ui::VideoVolume* Form() const { return ui; }

    void SetState(bool speakerOn, int speakerVolume, bool micOn, int micVolume);
    void UpdateToolTips();
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void on_btnSpeaker_clicked(bool checked);
    void on_btnMic_clicked(bool checked);
    void OnSldSpeakerValueChanged(int action);
    void OnSldMicValueChanged(int action);

private:
    Ui::VideoVolume* ui;
};
