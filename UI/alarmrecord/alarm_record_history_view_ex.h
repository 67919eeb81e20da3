#pragma once
// View of the history table: the picture button in column 10 with a hover
// look; a press on it asks for the alarm's pictures.

#include "alarmrecord/alarm_button_view_ex.h"

class AlarmRecordHistoryViewEx : public AlarmButtonViewEx {
    Q_OBJECT
public:
    static constexpr int kButtonColumn = 10;
    static constexpr int kRectCount = 200;
    static constexpr int kButtonLeft = 0;
    static constexpr int kButtonRight = 16;

    explicit AlarmRecordHistoryViewEx(QWidget* parent = nullptr)
        : AlarmButtonViewEx(kButtonColumn, kRectCount, kButtonLeft, kButtonRight, parent)
    {
    }

signals:
    void getAlarmInfoSignal(int row);
    void hideViewSig();
    void hiddenAlarmList();

protected:
    void OnButtonPressed(int row) override { emit getAlarmInfoSignal(row); }
};
