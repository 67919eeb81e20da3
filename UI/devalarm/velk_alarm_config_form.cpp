/*
 * Builds the alarm configuration page from its form. Each splitter keeps its tree at its size and
 * gives extra width to the editor. The camera tree's channel selection drives the camera editor,
 * and the device tree's drives the device editor. InitPage resets both editors before refreshing
 * both trees, and four accessors expose the trees and editors.
 */
#include "devalarm/velk_alarm_config_form.h"

#include "devalarm/alarm_cfg_camera_panel.h"
#include "devalarm/alarm_cfg_device_panel.h"
#include "devalarm/alarm_config_link_cfg.h"
#include "ui_velk_alarm_config_form.h"

VelkAlarmConfigForm::VelkAlarmConfigForm(QWidget* parent)
    : PageForm(parent)
    , m_pUi(new Ui::VelkAlarmConfigForm)
{
    m_pUi->setupUi(this);
    setObjectName(QStringLiteral("VelkAlarmConfigForm"));
    m_pUi->frame_camera->setObjectName(QStringLiteral("PanelBackgroud"));
    m_pUi->frame_device->setObjectName(QStringLiteral("PanelBackgroud"));
    m_pUi->oDeviceAlarmBtn->setObjectName(QStringLiteral("PanelCtrl"));
    m_pUi->oCameraAlarmBtn->setObjectName(QStringLiteral("PanelCtrl"));
    // Stretch 0 for the tree pane and 1 for the editor pane, so on resize only the editor grows.
    for (QSplitter* splitter : { m_pUi->frame_camera, m_pUi->frame_device }) {
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
    }
    m_pUi->oDeviceAlarmBtn->setText(tr("Device"));
    m_pUi->oCameraAlarmBtn->setText(tr("Camera"));
    connect(m_pUi->oGroupPanel, &AlarmCfgCameraPanel::select_chn, m_pUi->oCameraLinkCfg, &AlarmConfigLinkCfg::OnSelCamera);
    connect(m_pUi->oDevicePanel, &AlarmCfgDevicePanel::select_chn, m_pUi->oDeviceLinkCfg, &AlarmConfigLinkCfg::OnSelDevice);
}

VelkAlarmConfigForm::~VelkAlarmConfigForm()
{
    delete m_pUi;
}

void VelkAlarmConfigForm::InitPage()
{
    // The editors forget their source before the trees refresh, so neither keeps a source from
    // before the refresh.
    m_pUi->oCameraLinkCfg->ResetSource();
    m_pUi->oDeviceLinkCfg->ResetSource();
    m_pUi->oGroupPanel->RequestRefresh();
    m_pUi->oDevicePanel->RequestRefresh();
}

AlarmCfgCameraPanel* VelkAlarmConfigForm::CameraTree() const
{
    return m_pUi->oGroupPanel;
}

AlarmCfgDevicePanel* VelkAlarmConfigForm::DeviceTree() const
{
    return m_pUi->oDevicePanel;
}

AlarmConfigLinkCfg* VelkAlarmConfigForm::CameraEditor() const
{
    return m_pUi->oCameraLinkCfg;
}

AlarmConfigLinkCfg* VelkAlarmConfigForm::DeviceEditor() const
{
    return m_pUi->oDeviceLinkCfg;
}

#include "moc_velk_alarm_config_form.cpp"
