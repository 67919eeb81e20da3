/*
 * Shows one lock in the details dialog. SetLockInfo copies the lock into m_lock and fills channel,
 * start, end and remarks; a lock with a non-empty identifier makes every field read-only and hides
 * OK. OK writes the fields back into m_lock and accepts only when the period fits, so GetLockInfo
 * gives the edited lock after an accepted dialog.
 */
#include "playback/playback_lock_detail.h"

#include <QDateTime>
#include <QPushButton>

#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_playback_lock_detail.h"

namespace {
constexpr int kRemarksMax = 20;
} // namespace

PlaybackLockDetail::PlaybackLockDetail(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::PlaybackLockDetail)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->lineEditChannel->setReadOnly(true);
    // Remarks are limited to kRemarksMax characters.
    ui->oTextDescribe->SetLength(kRemarksMax, 0);
}

PlaybackLockDetail::~PlaybackLockDetail()
{
    delete ui;
}

void PlaybackLockDetail::SetLockInfo(CPlaybackLockInfo* lock)
{
    // A null lock leaves every field and m_lock unchanged.
    if (!lock)
        return;
    m_lock = *lock;
    ui->oBeginDateTime->setDateTime(QDateTime::fromSecsSinceEpoch(m_lock.beginTime));
    ui->oEndDateTime->setDateTime(QDateTime::fromSecsSinceEpoch(m_lock.endTime));
    CChannelBean chn;
    // When the channel cannot be resolved, the channel field keeps its previous text.
    if (CServiceManager::GetInstance()->GetChnInfo(m_lock.chnId, chn) == SVC_OK)
        ui->lineEditChannel->setText(QString::fromStdString(chn.name));
    ui->oTextDescribe->setPlainText(QString::fromStdString(m_lock.description));
    if (!m_lock.lockId.empty()) {
        // A kept lock is only shown.
        ui->oBeginDateTime->setReadOnly(true);
        ui->oEndDateTime->setReadOnly(true);
        ui->oTextDescribe->setReadOnly(true);
        ui->btnOK->hide();
        ui->btnCancel->setText(tr("Close"));
    }
}

void PlaybackLockDetail::on_btnOK_clicked()
{
    // m_lock is overwritten before the checks, so a refused OK still leaves the edited values in
    // it.
    m_lock.beginTime = ui->oBeginDateTime->dateTime().toSecsSinceEpoch();
    m_lock.endTime = ui->oEndDateTime->dateTime().toSecsSinceEpoch();
    m_lock.description = ui->oTextDescribe->toPlainText().toStdString();
    const qint64 length = m_lock.endTime - m_lock.beginTime;
    QString refusal;
    // The checks run in order. Start 100 and end 100 gives length 0, which is refused as not
    // earlier. Start 100 and end 86501 gives 86401, which is over kMaxSpan. Start 100 and end 105
    // gives 5, which is under kMinSpan.
    if (length <= 0)
        refusal = tr("The start time should be earlier than the end time.");
    else if (length > kMaxSpan)
        refusal = tr("A maximum of 24 hours is allowed.");
    else if (length < kMinSpan)
        refusal = tr("The minimum recording length is 10 seconds.");
    if (!refusal.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, refusal));
        return;
    }
    accept();
}

void PlaybackLockDetail::on_btnCancel_clicked()
{
    reject();
}

#include "moc_playback_lock_detail.cpp"
