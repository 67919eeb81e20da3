#pragma once
// The alarm texts of one hot spot, "time  alarm type" for up to ten of its
// uncleared alarms, read again every 500 ms while shown.

#include <QDialog>
#include <QTimer>

#include "svc_types.h"

namespace Ui {
class MapAlarmDlg;
}

class MapAlarmDlg : public QDialog {
    Q_OBJECT

public:
    explicit MapAlarmDlg(QWidget* parent = nullptr);
    ~MapAlarmDlg() override;

    // Clears the texts and refreshes for the hot spot from now on.
    void setItemId(COMMON_ID itemId);
    // Starts the refresh when it is stopped.
    void resumeTimer();
    COMMON_ID ItemId() const { return itemId; }
    QString Text() const;
    bool IsRefreshing() const { return refreshTimer.isActive(); }

public slots:
    void setAlarmTxt();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::MapAlarmDlg* ui;
    QTimer refreshTimer;
    COMMON_ID itemId = -1;
};
