#pragma once
// The row of marks in a pane's top-right corner: instant playback, paused,
// recording, two-way audio and the close button. The row shrinks to the
// marks shown (16 px each) and hides when none is.

#include <QWidget>

class LabelMovie;

namespace Ui {
class VideoPlayStatus;
}

class VideoPlayStatus : public QWidget {
    Q_OBJECT

public:
    explicit VideoPlayStatus(QWidget* parent = nullptr);
    ~VideoPlayStatus() override;

    Ui::VideoPlayStatus* Form() const { return ui; }

    void SetCloseVisible(bool visible);
    bool IsCloseVisible() const { return m_bClose; }
    void SetLocalRecording(bool on);
    void SetCentralRecording(bool on);
    void SetPaused(bool on);
    void SetInstantPlayback(bool on);
    void SetIntercom(bool on);
    bool IsLocalRecording() const { return m_bLocalRec; }
    bool IsCentralRecording() const { return m_bCentralRec; }
    bool IsPaused() const { return m_bPaused; }
    bool IsInstantPlayback() const { return m_bInstant; }
    bool IsIntercom() const { return m_bIntercom; }
    void Refresh();

public slots:
    void OnTimeOut();

signals:
    void size_changed();
    void setCtrlPanel();

protected:
    void enterEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Ui::VideoPlayStatus* ui;
    bool m_bClose = false;
    bool m_bLocalRec = false;
    bool m_bCentralRec = false;
    bool m_bPaused = false;
    bool m_bInstant = false;
    bool m_bIntercom = false;
    // Children of their labels.
    LabelMovie* m_pRecMovie;
    LabelMovie* m_pPauseMovie;
    LabelMovie* m_pIntercomMovie;
};
