#pragma once
// View of the latest-alarm tables: a preview button in column 6 with a hover
// look, a double click that asks for the alarm records, and a signal when hidden.

#include "alarmrecord/alarm_button_view_ex.h"

class AlarmRecordViewEx : public AlarmButtonViewEx {
    Q_OBJECT
public:
    static constexpr int kButtonColumn = 6;
    static constexpr int kRectCount = 300;
    // The button starts this far right of the cell's left edge and is 16 px wide.
    static constexpr int kButtonLeft = 26;
    static constexpr int kButtonRight = 42;

    explicit AlarmRecordViewEx(QWidget* parent = nullptr);

signals:
    void getAlarmInfoSignal(int row);
    void openPreviewSig(int row);
    void hideViewSig();
    void hiddenAlarmList();

protected:
    void OnButtonPressed(int row) override { emit openPreviewSig(row); }
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
