#pragma once
// The "Live View" action tab: cameras opened for live view when the source
// raises its alarm, each for a play time.

#include <list>

#include "alarmplan/alarm_link_chn_tab.h"
#include "records_alarm.h"

class QComboBox;

namespace Ui {
class AlarmConfigLinkLive;
}

class AlarmConfigLinkLive : public AlarmLinkChnTab {
    Q_OBJECT

public:
    explicit AlarmConfigLinkLive(QWidget* parent = nullptr);
    ~AlarmConfigLinkLive() override;

    void SetActions(const std::list<CLinkLiveBean>& actions);
    void GetActions(std::list<CLinkLiveBean>& actions) const;
    void AddRow(int row, CHN_ID chnId);

    // Selects the item of a play time, adding one for a time outside the choices.
    static void SelectDuration(QComboBox* box, int seconds);

signals:
    void link_live_changed(qint32& lOtherActionCount);

protected:
    qint32 QueryOtherCount() override;
    void AddNewRow(int row, CHN_ID chnId) override { AddRow(row, chnId); }

private:
    QComboBox* NewDurationBox() const;

    Ui::AlarmConfigLinkLive* ui;
};
