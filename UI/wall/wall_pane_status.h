#pragma once
// The overlay strip at a cell's top-right corner: up to three 16-pixel items,
// the close button ("CloseBtn3"), a status icon and the alarm animation. The
// alarm button ("AlarmChannel") is the owner's to show. Every item is hidden
// until the owner shows what it needs.

#include <QWidget>

class QLabel;
class QMovie;
class QPushButton;
namespace Ui {
class WallPaneStatus;
}

class WallPaneStatus : public QWidget {
    Q_OBJECT

public:
    explicit WallPaneStatus(QWidget* parent = nullptr);
    ~WallPaneStatus() override;

    // Shows or hides the close button, the status icon and the alarm
    // animation; the strip becomes 16 pixels wide per shown item (1 when
    // none). The number of shown items.
    int ShowItems(bool close, bool status, bool alarm);

    QLabel* GetAlarmLabel() const;
    QPushButton* GetAlarmButton() const;
    QLabel* GetStatusLabel() const;
    QPushButton* GetCloseButton() const;
    // The animation runs only while it is shown.
    bool IsAlarmRunning() const;

    // Owners reach the close button through the form.
    Ui::WallPaneStatus* ui;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QMovie* m_pMovie = nullptr;
};
