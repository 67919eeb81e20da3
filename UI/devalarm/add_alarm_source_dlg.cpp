/*
 * Dialog listing online, not-yet-linked devices and their cameras in two checkable tabs, returning
 * the device ids behind the checked items. Both trees share the static FilterDevice, which reads
 * s_oExistIdList. The list is therefore set in the constructor before the trees receive the
 * filter.
 */
#include "devalarm/add_alarm_source_dlg.h"

#include <QTabWidget>

#include "devalarm/alarm_source_pick.h"
#include "kit/pop_info.h"
#include "records_device.h"
#include "svc_types.h"
#include "ui_add_alarm_source_dlg.h"

// Static because FilterDevice is passed as a plain function pointer and can reach no dialog
// instance.
QList<qint64> AddAlarmSourceDlg::s_oExistIdList;

AddAlarmSourceDlg::AddAlarmSourceDlg(const QList<qint64>& existIds, QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::AddAlarmSourceDlg)
    , m_pTabs(new QTabWidget(this))
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pUi->verticalLayout->addWidget(m_pTabs);
    m_pTabs->addTab(m_pUi->oGroupPanel, tr("Camera"));
    m_pTabs->addTab(m_pUi->oDevicePanel, tr("Device"));
    m_pTabs->setCurrentIndex(0);
    // In place before the trees are rebuilt through the filter below.
    s_oExistIdList = existIds;
    m_pUi->btnOk->setObjectName(QStringLiteral("btnPublic"));
    m_pUi->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pUi->oGroupPanel->SetTreeMode(true, false, false, false, &AddAlarmSourceDlg::FilterDevice);
    m_pUi->oDevicePanel->SetTreeMode(true, false, false, false, &AddAlarmSourceDlg::FilterDevice);
}

AddAlarmSourceDlg::~AddAlarmSourceDlg()
{
    delete m_pUi;
}

// E.g. an online device with id 7 of another type is offered unless 7 is in the list; a null
// pointer, an IPC or cloud IPC, or an offline device is never offered.
bool AddAlarmSourceDlg::FilterDevice(const CDeviceBean* dev)
{
    if (!dev || dev->type == DEVICE_TYPE_IPC || dev->type == DEVICE_TYPE_CLOUD_IPC)
        return false;
    if (!IsOnlineStatus(dev->status))
        return false;
    return !s_oExistIdList.contains(dev->id);
}

void AddAlarmSourceDlg::GetSelectedIds(QList<qint64>& ids) const
{
    QList<qint64> cameras;
    QList<qint64> devices;
    m_pUi->oGroupPanel->GetCheckedChns(cameras, false);
    m_pUi->oDevicePanel->GetCheckedDevs(devices, false);
    ids = alarmsource::DeviceIdsOf(cameras + devices);
}

void AddAlarmSourceDlg::on_btnOk_clicked()
{
    QList<qint64> cameras;
    QList<qint64> devices;
    m_pUi->oGroupPanel->GetCheckedChns(cameras, false);
    m_pUi->oDevicePanel->GetCheckedDevs(devices, false);
    // Tests the checked items themselves, not the derived device ids, so any checked camera or
    // device lets the dialog close.
    if (cameras.isEmpty() && devices.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Please select at least one record.")));
        return;
    }
    accept();
}

void AddAlarmSourceDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_add_alarm_source_dlg.cpp"
