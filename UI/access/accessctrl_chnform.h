#pragma once
// The "Manual Control" tab: the doors of the access-control device chosen in
// the tree, with their online and door states, opened or closed one by one
// from their rows or together when ticked.

#include <QList>
#include <QWidget>

#include "records_access.h"
#include "records_device.h"

namespace Ui {
class AccessCtrlChnForm;
}

class AccessCtrlChnForm : public QWidget {
    Q_OBJECT

public:
    explicit AccessCtrlChnForm(QWidget* parent = nullptr);
    ~AccessCtrlChnForm() override;

    // Fills one row from the device and one of its door channels.
    void AddDoorRow(int row, const CDeviceBean& dev, const CChannelBean& door);
    // Sends one command for the doors and reports the outcome; the table is
    // read again afterwards.
    void SendDoorCommand(tagDoorAction action, const QList<CHN_ID>& doors);
    // The device whose doors the table shows; 0 for none.
    DEV_ID GetShownDevice() const { return m_shownDev; }

private slots:
    void OnSelChanged();
    void OnClickOpen();
    void OnClickClose();
    void on_btnOpen_clicked();
    void on_btnClose_clicked();

private:
    // Reads the device's doors and fills the table, keeping the ticks of doors
    // still listed when `keepTicks`.
    void LoadDoors(DEV_ID devId, bool keepTicks);
    void SendTicked(tagDoorAction action);
    void SendForRowOf(tagDoorAction action);

    Ui::AccessCtrlChnForm* ui;
    DEV_ID m_shownDev = 0;
};
