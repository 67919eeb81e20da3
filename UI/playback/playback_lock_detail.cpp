#include "playback/playback_lock_detail.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "kit/pop_info.h"
#include "service_manager.h"

namespace {
constexpr int kMaxDescription = 64;
} // namespace

PlaybackLockDetail::PlaybackLockDetail(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("PlaybackLockDetail"));
    setWindowTitle(tr("Lock Recording"));
    auto* form = new QFormLayout(this);
    m_pChannel = new QLabel(this);
    m_pSpan = new QLabel(this);
    m_pDescription = new QLineEdit(this);
    m_pDescription->setObjectName(QStringLiteral("lineEdit_Description"));
    m_pDescription->setMaxLength(kMaxDescription);
    form->addRow(tr("Channel"), m_pChannel);
    form->addRow(tr("Time"), m_pSpan);
    form->addRow(tr("Description"), m_pDescription);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &PlaybackLockDetail::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PlaybackLockDetail::SetLockInfo(const CPlaybackLockInfo& lock, bool readOnly)
{
    m_lock = lock;
    m_bReadOnly = readOnly;
    CChannelBean chn;
    m_pChannel->setText(CServiceManager::GetInstance()->GetChnInfo(lock.chnId, chn) == SVC_OK
            ? QString::fromStdString(chn.name)
            : QString::number(lock.chnId));
    const QString format = QStringLiteral("yyyy/MM/dd HH:mm:ss");
    m_pSpan->setText(QStringLiteral("%1 - %2").arg(QDateTime::fromSecsSinceEpoch(lock.beginTime).toString(format),
        QDateTime::fromSecsSinceEpoch(lock.endTime).toString(format)));
    m_pDescription->setText(QString::fromStdString(lock.description));
    m_pDescription->setReadOnly(readOnly);
}

void PlaybackLockDetail::accept()
{
    if (!m_bReadOnly) {
        const N_TIME_T span = m_lock.endTime - m_lock.beginTime;
        if (span < kMinSpan || span > kMaxSpan) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(PopMsg::TYPE_INFO, tr("A locked span lasts from 10 seconds to 24 hours.")));
            return;
        }
        m_lock.description = m_pDescription->text().trimmed().toStdString();
    }
    DialogEx::accept();
}
