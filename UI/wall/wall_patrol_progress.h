#pragma once
// The cover laid over the wall panel while a sequence runs over the whole
// wall: a translucent black mask with a pause/resume and a stop button in its
// centre. It keeps the panel from being closed while shown and follows its
// size; the page drives the pause button's state.

#include <QWidget>

class PauseAndResumeBtn;
class QFrame;
class QPushButton;
namespace Ui {
class WallPatrolProgress;
}

class WallPatrolProgress : public QWidget {
    Q_OBJECT

public:
    explicit WallPatrolProgress(QWidget* parent = nullptr);
    ~WallPatrolProgress() override;

    // Checked means paused; the tool tip names what a press does.
    void SetPaused(bool paused);
    void SetPauseDisabled(bool disabled);

    PauseAndResumeBtn* PauseButton() const;
    QPushButton* StopButton() const;

signals:
    void pause_patrol(bool pause);
    void stop_patrol();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CoverParent();

    Ui::WallPatrolProgress* ui;
    QWidget* m_pCovered;
};
