/*
 * Runs the "Copy To" dialog. Both trees filter through the static FilterDevice, which can reach
 * the source device only through the static s_sourceDevId, so the most recently constructed dialog
 * sets the excluded device. SetMode chooses which tree is shown and read. CheckedOf collects the
 * checked ids from it, reduces them to device ids and removes the source. OK accepts only when at
 * least one device is left.
 */
#include "devalarm/copy_alarm_cfg_dlg.h"

#include "devalarm/alarm_source_pick.h"
#include "kit/pop_info.h"
#include "records_device.h"
#include "ui_copy_alarm_cfg_dlg.h"

qint64 CopyAlarmCfgDlg::s_sourceDevId = -1;

CopyAlarmCfgDlg::CopyAlarmCfgDlg(qint64 sourceDevId, QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::CopyAlarmCfgDlg)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pUi->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pUi->btnOk->setObjectName(QStringLiteral("btnPublic"));
    // Set before the trees get the filter, since the filter reads it.
    s_sourceDevId = sourceDevId;
    m_pUi->oGroupPanel->SetTreeMode(true, false, false, false, &CopyAlarmCfgDlg::FilterDevice);
    m_pUi->oDevicePanel->SetTreeMode(true, false, false, false, &CopyAlarmCfgDlg::FilterDevice);
}

CopyAlarmCfgDlg::~CopyAlarmCfgDlg()
{
    delete m_pUi;
}

bool CopyAlarmCfgDlg::FilterDevice(const CDeviceBean* dev)
{
    return dev && dev->id != s_sourceDevId;
}

void CopyAlarmCfgDlg::SetMode(bool device)
{
    m_bDevice = device;
    m_pUi->oGroupPanel->setVisible(!device);
    m_pUi->oDevicePanel->setVisible(device);
}

QList<qint64> CopyAlarmCfgDlg::CheckedOf(bool device) const
{
    QList<qint64> ids;
    // Device mode reads checked devices and camera mode reads checked channels; both go through
    // DeviceIdsOf, so the result is device ids.
    if (device)
        m_pUi->oDevicePanel->GetCheckedDevs(ids, false);
    else
        m_pUi->oGroupPanel->GetCheckedChns(ids, false);
    QList<qint64> devices = alarmsource::DeviceIdsOf(ids);
    // The source never comes back, even if an id of it was checked.
    devices.removeAll(s_sourceDevId);
    return devices;
}

void CopyAlarmCfgDlg::GetSelectedIds(QList<qint64>& ids) const
{
    ids = CheckedOf(m_bDevice);
}

void CopyAlarmCfgDlg::on_btnOk_clicked()
{
    // With nothing left, the dialog stays open and shows a failure message.
    if (CheckedOf(m_bDevice).isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Please select at least one record.")));
        return;
    }
    accept();
}

void CopyAlarmCfgDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_copy_alarm_cfg_dlg.cpp"
