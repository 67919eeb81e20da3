#pragma once
// What the partition and zone tabs of the alarm host page share: the points
// of the host chosen in the tree (partitions or zones), each online one with
// its state and the two actions the state leaves, the batch buttons for the
// ticked rows, and the command with its outcome, after which the points are
// read again.

#include <QList>
#include <QString>
#include <QWidget>

#include "records_alarm.h"
#include "records_device.h"
#include "svc_types.h"

class AlarmHostCtrlPanel;
class QPushButton;
class QTableWidget;

class AlarmPointTab : public QWidget {
    Q_OBJECT

public:
    // What tells the two tabs apart.
    struct Kind {
        bool partitions; // partitions (else zones)
        tagAlarmPointAction actions[2]; // the row's and batch buttons' commands
        const char* buttonNames[2]; // the row buttons' object names
    };

    enum Column { COL_CHECK = 0, COL_NAME, COL_DEVICE, COL_STATUS, COL_STATE, COL_OPERATION, COL_COUNT };

    // The host whose points the table shows; 0 for none.
    DEV_ID GetShownHost() const { return m_host; }
    QTableWidget* Table() const { return m_pTable; }
    // Sends one command for the points and reports the outcome.
    void SendPointCommand(tagAlarmPointAction action, const QList<CHN_ID>& ids);

protected:
    AlarmPointTab(const Kind& kind, QWidget* parent);
    // After the form is built: the tree, the table and the two batch buttons.
    void Setup(AlarmHostCtrlPanel* panel, QTableWidget* table, QPushButton* first, QPushButton* second);

    // The state's text and icon (empty: none); the row buttons' tool tips.
    virtual QString StateText(int state, QString& icon) const = 0;
    virtual QString ActionTip(int which) const = 0;
    // Connects a row's button `which` to the tab's slot for it.
    virtual void ConnectAction(QPushButton* button, int which) = 0;

    void OnSelChanged();
    // The command of button `which` for the clicked row's point, or for the ticked rows.
    void ActOnRow(int which);
    void ActOnTicked(int which);
    // Header section 0 ticks every row, or unticks them when all are ticked.
    void TickAll(int column);

private:
    void LoadPoints(DEV_ID host, bool keepTicks);
    void AddPointRow(int row, const CDeviceBean& host, const CChannelBean& point);
    bool IsTicked(int row) const;

    Kind m_kind;
    AlarmHostCtrlPanel* m_pPanel = nullptr;
    QTableWidget* m_pTable = nullptr;
    QPushButton* m_pButtons[2] = { nullptr, nullptr };
    DEV_ID m_host = 0;
};
