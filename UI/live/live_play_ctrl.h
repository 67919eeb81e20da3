#pragma once
// The strip under a live page's panes: layout picker, save view, close all,
// snapshot all, the sequence controls and full screen. The page connects the
// buttons; the bar keeps only the picker, the paused look and the check of
// the full-screen button.

#include <QWidget>

class PlayCtrlLayout;
class QLabel;
class QPushButton;

class LivePlayCtrl : public QWidget {
    Q_OBJECT

public:
    explicit LivePlayCtrl(QWidget* parent = nullptr);
    ~LivePlayCtrl() override;

    void SetFullScreen(bool full);
    void SetSeqStatus(bool enable, bool paused);
    bool IsPaused() const { return m_bPaused; }

    PlayCtrlLayout* GetLayoutPicker() const { return m_pLayout; }

    QPushButton* btnLayout;
    QPushButton* btnSaveAs;
    QPushButton* btnStop;
    QPushButton* btnSnapAll;
    QPushButton* btnPause;
    QPushButton* btnResume;
    QPushButton* btnPrev;
    QPushButton* btnNext;
    QPushButton* btnFull;

private slots:
    void on_btnLayout_clicked();
    void on_btnPause_clicked();
    void on_btnResume_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void ShowPausedLook(bool paused);

    PlayCtrlLayout* m_pLayout;
    bool m_bPaused = false;
};
