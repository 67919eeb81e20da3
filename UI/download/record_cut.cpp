#include "download/record_cut.h"

#include <QDateTime>

#include "common/sys_config_access.h"
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_record_cut.h"

RecordCut::RecordCut(CHN_ID channel, N_TIME_T start, N_TIME_T end, int recordSource, int recordType, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::RecordCut)
    , m_chnId(channel)
    , m_nRecordSource(recordSource)
    , m_nRecordType(recordType)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    CChannelBean bean;
    const int chnRc = CServiceManager::GetInstance()->GetChnInfo(channel, bean);
    if (chnRc == SVC_OK)
        ui->oCameraName->setText(QString::fromStdString(bean.name));
    else
        ORVANE_LOG(3, "Clip of channel [%lld] without its name: %d", channel, chnRc);
    ui->oStartTime->setDateTime(QDateTime::fromSecsSinceEpoch(start));
    ui->oEndTime->setDateTime(QDateTime::fromSecsSinceEpoch(end));

    ui->oStartTime->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    ui->oEndTime->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    ui->btnDownloadCut->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ui->btnDownloadCut, &QPushButton::clicked, this, &RecordCut::onBtnOkClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &RecordCut::onBtnCancelClicked);

    const int cfgRc = SysConfigAccess::Get(m_recordParam);
    m_bParamRead = cfgRc == SVC_OK;
    if (!m_bParamRead)
        ORVANE_LOG(3, "Recording settings unreadable: %d; the clip speed is not kept", cfgRc);
    // "Top" is offered only as the stored choice.
    ui->oInstant->hide();
    if (m_recordParam.downloadSpeed == DOWNLOAD_SPEED_NORMAL)
        ui->oLow->setChecked(true);
    else if (m_recordParam.downloadSpeed == DOWNLOAD_SPEED_TOP)
        ui->oInstant->setChecked(true);
    else
        ui->oHigh->setChecked(true);
}

RecordCut::~RecordCut()
{
    delete ui;
}

void RecordCut::onBtnOkClicked()
{
    int speed = DOWNLOAD_SPEED_HIGH;
    if (ui->oLow->isChecked())
        speed = DOWNLOAD_SPEED_NORMAL;
    else if (ui->oInstant->isChecked())
        speed = DOWNLOAD_SPEED_TOP;
    const N_TIME_T start = ui->oStartTime->dateTime().toSecsSinceEpoch();
    const N_TIME_T end = ui->oEndTime->dateTime().toSecsSinceEpoch();
    if (start >= end) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_INFO, tr("The start time should be earlier than the end time.")));
        return;
    }
    const int rc = CServiceManager::GetInstance()->AvRecordStartDownload(
        m_chnId, m_nRecordSource, m_nRecordType, start, end, speed);
    if (rc != SVC_OK) {
        // The operator sees why no task appeared and may try again.
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    if (m_bParamRead) {
        m_recordParam.downloadSpeed = speed;
        const int setRc = SysConfigAccess::Set(m_recordParam);
        if (setRc != SVC_OK)
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(setRc)));
    }
    accept();
}

void RecordCut::onBtnCancelClicked()
{
    reject();
}
