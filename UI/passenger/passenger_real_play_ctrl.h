#pragma once
// The bar under the realtime tab's panes: the layout picker, close all and
// full screen. The tab connects the signals; the bar keeps the picker and
// the look of the full-screen button.

#include <QWidget>

class PlayCtrlLayout;
class QPushButton;

namespace Ui {
class PassengerRealPlayCtrl;
}

class PassengerRealPlayCtrl : public QWidget {
    Q_OBJECT

public:
    explicit PassengerRealPlayCtrl(QWidget* parent = nullptr);
    ~PassengerRealPlayCtrl() override;

    // Checked with "Exit Full Screen", or unchecked with "Full Screen".
    void SetFullScreen(bool on);
    void SetFullScreenTip(bool on);

    PlayCtrlLayout* GetLayoutPicker() const { return m_pLayout; }
    QPushButton* LayoutButton() const;
    QPushButton* CloseAllButton() const;
    QPushButton* FullScreenButton() const;

signals:
    void sig_closeall();
    void sig_fullscreen();
    void sig_layout();

public slots:
    void OnBtnLayoutClicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    Ui::PassengerRealPlayCtrl* ui;
    PlayCtrlLayout* m_pLayout;
};
