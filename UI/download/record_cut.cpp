/*
 * Clip dialog: shows the channel's name and the given span in two editable times. On OK it turns
 * the edited span into one DownloadRequests request at the speed read from the radio buttons,
 * closing only when Finish reports success; Cancel rejects.
 */
#include "download/record_cut.h"

#include <QDateTime>

#include "download/download_requests.h"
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
    // A failed name lookup is only logged; the camera label keeps its text from the form and the
    // dialog still works.
    const int chnRc = CServiceManager::GetInstance()->GetChnInfo(channel, bean);
    if (chnRc == SVC_OK)
        ui->oCameraName->setText(QString::fromStdString(bean.name));
    else
        ORVANE_LOG(3, "Clip of channel [%lld] without its name: %d", channel, chnRc);
    ui->oStartTime->setDateTime(QDateTime::fromSecsSinceEpoch(start));
    ui->oEndTime->setDateTime(QDateTime::fromSecsSinceEpoch(end));

    // The object names are style-sheet keys and are set before the dialog is first shown.
    ui->oStartTime->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    ui->oEndTime->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    ui->btnDownloadCut->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ui->btnDownloadCut, &QPushButton::clicked, this, &RecordCut::onBtnOkClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &RecordCut::onBtnCancelClicked);

    // "Top" is offered only as the stored choice.
    ui->oInstant->hide();
    DownloadRequests::ShowSpeed(DownloadRequests::StoredSpeed(), ui->oLow, ui->oHigh, ui->oInstant);
}

RecordCut::~RecordCut()
{
    delete ui;
}

void RecordCut::onBtnOkClicked()
{
    const N_TIME_T start = ui->oStartTime->dateTime().toSecsSinceEpoch();
    const N_TIME_T end = ui->oEndTime->dateTime().toSecsSinceEpoch();
    // Equal times are refused as well as a start after the end, and nothing is requested.
    if (start >= end) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_INFO, tr("The start time should be earlier than the end time.")));
        return;
    }
    DownloadRequests requests(DownloadRequests::ChosenSpeed(ui->oLow, ui->oInstant));
    // One request for the whole edited span, with the source and type given to the constructor.
    requests.Request(m_chnId, m_nRecordSource, m_nRecordType, start, end);
    // A refusal is shown; the operator may change the span and try again.
    if (requests.Finish())
        accept();
}

void RecordCut::onBtnCancelClicked()
{
    reject();
}

#include "moc_record_cut.cpp"
