/*
 * Video page: maps the video record to its combo boxes and checkboxes, and handles GPU drawing,
 * which needs the service's answer about what the computer can decode. LoadConfig fills the
 * widgets and, when GPU drawing is stored on and the load succeeded, queries that ability into
 * m_gpuAbility. on_cbxGPU_clicked queries again when the box is ticked and shows the codecs
 * reported. SaveConfig reads the widgets back over the stored record, returns at once when nothing
 * changed, and refuses to turn GPU on when m_gpuAbility reports neither codec.
 */
#include "sysconfig/sys_config_video.h"

#include "service_manager.h"
#include "sysconfig/sys_config_page_util.h"
#include "ui_sys_config_video.h"

namespace {
constexpr int kGpuOff = 0;
constexpr int kGpuOn = 1;
} // namespace

SysConfigVideo::SysConfigVideo(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigVideo)
{
    ui->setupUi(this);
    ui->cbxPTZ->setText(tr("Enable Short PTZ Control"));
    ui->cbxIVA->setText(tr("Enable VCA Rule"));
    ui->cbxGPU->setText(tr("Enable GPU Mode"));
    // Item data are the record's values, not indices: Ultra-low Delay stores 3, so no item carries
    // 2 for processMode.
    sysconfigpage::FillCombo(
        ui->cbxProcess, { { tr("Short Delay"), 0 }, { tr("Fluent"), 1 }, { tr("Ultra-low Delay"), 3 } });
    sysconfigpage::FillCombo(
        ui->cbxDisplay, { { tr("High Quality"), 0 }, { tr("Normal Quality"), 1 }, { tr("Auto"), 2 } });
    sysconfigpage::FillCombo(ui->cbxProto, { { tr("UDP"), 0 }, { tr("TCP"), 1 } });
    sysconfigpage::FillCombo(
        ui->cbxPolicy, { { tr("Forwarding First"), 0 }, { tr("Direct Connection First"), 1 } });
    ui->label_3->setObjectName(QStringLiteral("TipText"));
    ui->defaultBtn->setObjectName(QStringLiteral("btnPublic"));
    // Kept in the record, not offered.
    ui->label_5->hide();
    ui->cbxPolicy->hide();
    ui->cbxIVA->hide();
    ui->cbxGPU->hide();
    ui->label_H264->hide();
    ui->label_H265->hide();
    LoadConfig();
}

SysConfigVideo::~SysConfigVideo()
{
    delete ui;
}

bool SysConfigVideo::QueryGpuAbility()
{
    // Reset before the call, and again on failure, so a failed query always leaves m_gpuAbility in
    // its default state.
    m_gpuAbility = tagGpuAbleState();
    const int rc = CServiceManager::GetInstance()->SetGpuMode(kGpuOn, m_gpuAbility);
    if (rc == SVC_OK)
        return true;
    ORVANE_LOG(1, "SetGpuMode failed(lRet:%d)", rc);
    m_gpuAbility = tagGpuAbleState();
    sysconfigpage::ShowFailure(sysconfigpage::WithReason(tr("Failed to query the GPU mode."), rc));
    return false;
}

void SysConfigVideo::LoadConfig()
{
    const int rc = m_record.Load();
    const CVideoParam& r = m_record.Stored();
    sysconfigpage::SelectData(ui->cbxProcess, r.processMode);
    sysconfigpage::SelectData(ui->cbxDisplay, r.displayMode);
    sysconfigpage::SelectData(ui->cbxProto, r.transProtocol);
    sysconfigpage::SelectData(ui->cbxPolicy, r.transPolicy);
    ui->cbxIVA->setChecked(r.showVcaRule != 0);
    ui->cbxPTZ->setChecked(r.shortPtzCtrl != 0);
    sysconfigpage::AfterLoad(this, SYSCONFIG_VIDEO, rc);
    ui->cbxGPU->setChecked(r.gpuMode == kGpuOn);
    // Stored on with a good load queries the ability, and a failed query shows a message. Any
    // other non-off value, including on after a failed load, hides the box.
    if (r.gpuMode == kGpuOn && rc == SVC_OK)
        QueryGpuAbility();
    else if (r.gpuMode != kGpuOff)
        ui->cbxGPU->hide(); // this computer is not offered GPU drawing
}

int SysConfigVideo::SaveConfig()
{
    CVideoParam r = m_record.Stored();
    r.processMode = sysconfigpage::DataOr(ui->cbxProcess, r.processMode);
    r.displayMode = sysconfigpage::DataOr(ui->cbxDisplay, r.displayMode);
    r.transProtocol = sysconfigpage::DataOr(ui->cbxProto, r.transProtocol);
    r.transPolicy = sysconfigpage::DataOr(ui->cbxPolicy, r.transPolicy);
    r.showVcaRule = ui->cbxIVA->isChecked() ? 1 : 0;
    r.shortPtzCtrl = ui->cbxPTZ->isChecked() ? 1 : 0;
    // Only what the operator sees: the box while the page is in front.
    if (ui->cbxGPU->isVisible())
        r.gpuMode = ui->cbxGPU->isChecked() ? kGpuOn : kGpuOff;
    const CVideoParam& stored = m_record.Stored();
    // Returning without Save when nothing differs skips both the GPU notices and the write;
    // CVideoParam's operator== decides what counts as a change.
    if (r == stored)
        return SVC_OK;
    if (r.gpuMode != stored.gpuMode) {
        // Switching on with neither codec reported unticks the box and saves with GPU off, so the
        // page's other changes still go through.
        if (r.gpuMode == kGpuOn && !m_gpuAbility.h264Able && !m_gpuAbility.h265Able) {
            ui->cbxGPU->setChecked(false);
            r.gpuMode = kGpuOff;
            sysconfigpage::ShowFailure(tr("GPU mode is not supported by the computer."));
        } else {
            // Every other GPU change, switching off included, only warns that a restart is needed,
            // and the save still happens.
            sysconfigpage::ShowInfo(tr("GPU mode will take effect after software restart."));
        }
    }
    return m_record.Save(r);
}

void SysConfigVideo::on_cbxGPU_clicked()
{
    // Cleared first, so unticking forgets earlier answers and SaveConfig cannot turn GPU on from
    // an old result.
    m_gpuAbility = tagGpuAbleState();
    if (!ui->cbxGPU->isChecked()) {
        ui->label_H264->hide();
        ui->label_H265->hide();
        return;
    }
    if (!QueryGpuAbility())
        return;
    // A label appears only for the value 1, while SaveConfig's check accepts any non-zero value as
    // able.
    if (m_gpuAbility.h264Able == 1) {
        ui->label_H264->setText(QStringLiteral("\u221A  H264"));
        ui->label_H264->show();
    }
    if (m_gpuAbility.h265Able == 1) {
        ui->label_H265->setText(QStringLiteral("\u221A  H265"));
        ui->label_H265->show();
    }
}

void SysConfigVideo::on_defaultBtn_clicked()
{
    // The callback reloads the page, so a default with GPU on queries the ability again.
    sysconfigpage::RestoreDefaults(m_record, [this] { LoadConfig(); }, tr("Failed to save client configurations."),
        tr("Client configurations saved successfully."));
}

#include "moc_sys_config_video.cpp"
