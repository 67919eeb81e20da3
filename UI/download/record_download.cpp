#include "download/record_download.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "service_manager.h"

RecordDownload::RecordDownload(CHN_SOURCE_RECORD_MAP& records, const RecordDownloadRequest& request, CHN_TAG_MAP& tags,
    CHN_LOCK_MAP& locks, int playbackType, QWidget* parent)
    : DialogEx(parent)
    , m_records(records)
    , m_request(request)
    , m_tags(tags)
    , m_locks(locks)
    , m_nPlaybackType(playbackType)
{
    setObjectName(QStringLiteral("RecordDownload"));
    setWindowTitle(tr("Download"));
    resize(520, 420);
    auto* column = new QVBoxLayout(this);
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QStringLiteral("oRecordList"));
    m_pList->setHeaderLabels({ tr("Channel"), tr("Start Time"), tr("End Time") });
    m_pList->setRootIsDecorated(false);
    CServiceManager* svc = CServiceManager::GetInstance();
    const QString format = QStringLiteral("yyyy/MM/dd HH:mm:ss");
    for (auto chn = m_records.constBegin(); chn != m_records.constEnd(); ++chn) {
        CChannelBean bean;
        const QString name = svc->GetChnInfo(chn.key(), bean) == SVC_OK ? QString::fromStdString(bean.name)
                                                                      : QString::number(chn.key());
        for (const RECORD_LIST& list : chn.value()) {
            for (const CRecordBean& rec : list) {
                new QTreeWidgetItem(m_pList,
                    { name, QDateTime::fromSecsSinceEpoch(rec.beginTime).toString(format),
                        QDateTime::fromSecsSinceEpoch(rec.endTime).toString(format) });
            }
        }
    }
    m_pList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    column->addWidget(m_pList, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

int RecordDownload::RecordRows() const
{
    return m_pList->topLevelItemCount();
}
