#pragma once
// The overlay bar of a wall window: an alarm animation, an alarm button
// ("AlarmChannel"), a status text and a close button ("CloseBtn3"), all
// hidden until the owner shows what it needs.

#include <QWidget>

class QLabel;
class QPushButton;

class WallPaneStatus : public QWidget {
    Q_OBJECT

public:
    explicit WallPaneStatus(QWidget* parent = nullptr);

    QLabel* GetAlarmLabel() const { return m_pAlarm; }
    QPushButton* GetAlarmButton() const { return m_pAlarmBtn; }
    QLabel* GetStatusLabel() const { return m_pStatus; }
    QPushButton* GetCloseButton() const { return m_pClose; }

private:
    QLabel* m_pAlarm = nullptr;
    QPushButton* m_pAlarmBtn = nullptr;
    QLabel* m_pStatus = nullptr;
    QPushButton* m_pClose = nullptr;
};
