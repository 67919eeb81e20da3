#include "wall/wall_query_record.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"

WallQueryRecord::WallQueryRecord(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("WallQueryRecord"));
    setWindowTitle(tr("Search Recording"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaxEnabled(false);
    resize(460, 420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 45, 20, 15);
    layout->setSpacing(10);
    auto* top = new QHBoxLayout;
    m_pDate = new QDateEdit(QDate::currentDate(), this);
    m_pDate->setObjectName(QStringLiteral("dateEdit"));
    m_pDate->setCalendarPopup(true);
    m_pDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_pSource = new QComboBox(this);
    m_pSource->setObjectName(QStringLiteral("cbxRecordSrc"));
    m_pSource->addItem(tr("Center"), RECORD_SRC_CENTER);
    m_pSource->addItem(tr("Device"), RECORD_SRC_DEVICE);
    auto* search = new QPushButton(tr("Search"), this);
    search->setObjectName(QStringLiteral("btnSearch"));
    top->addWidget(m_pDate);
    top->addWidget(m_pSource);
    top->addStretch();
    top->addWidget(search);
    layout->addLayout(top);
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QStringLiteral("treeRecords"));
    m_pList->setRootIsDecorated(false);
    m_pList->setHeaderLabels({ tr("Start Time"), tr("End Time") });
    m_pList->header()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(m_pList, 1);
    m_pResult = new QLabel(this);
    m_pResult->setObjectName(QStringLiteral("labResult"));
    layout->addWidget(m_pResult);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_pPlay = new QPushButton(tr("Play"), this);
    m_pPlay->setObjectName(QStringLiteral("btnOk"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_pPlay);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(search, &QPushButton::clicked, this, &WallQueryRecord::OnSearch);
    connect(m_pPlay, &QPushButton::clicked, this, &WallQueryRecord::OnPlay);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, &WallQueryRecord::OnPlay);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void WallQueryRecord::SetChannel(CHN_ID channel)
{
    m_chn = channel;
    m_pDate->setDate(QDate::currentDate());
    OnSearch();
}

void WallQueryRecord::OnSearch()
{
    m_records.clear();
    m_pList->clear();
    const QDate day = m_pDate->date();
    const auto src = static_cast<RECORD_SRC_E>(m_pSource->currentData().toInt());
    const N_TIME_T begin = static_cast<N_TIME_T>(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
    const N_TIME_T end = static_cast<N_TIME_T>(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch());
    std::list<CRecordBean> found;
    if (const int rc = CServiceManager::GetInstance()->AvSearchRecord(m_chn, src, RECORD_TYPE_ALL, begin, end, found)) {
        m_pResult->setText(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    m_records[src] = found;
    for (const CRecordBean& r : found) {
        auto* item = new QTreeWidgetItem(m_pList);
        item->setText(0, QDateTime::fromSecsSinceEpoch(r.beginTime).toString(QStringLiteral("HH:mm:ss")));
        item->setText(1, QDateTime::fromSecsSinceEpoch(r.endTime).toString(QStringLiteral("HH:mm:ss")));
        item->setData(0, Qt::UserRole, static_cast<qlonglong>(r.beginTime));
    }
    m_pResult->setText(found.empty() ? tr("No recordings found.") : QString());
    if (m_pList->topLevelItemCount() > 0)
        m_pList->setCurrentItem(m_pList->topLevelItem(0));
}

void WallQueryRecord::OnPlay()
{
    QTreeWidgetItem* item = m_pList->currentItem();
    if (!item) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Please select a recording.")));
        return;
    }
    m_selDate = m_pDate->date();
    m_nBeginTime = static_cast<N_TIME_T>(item->data(0, Qt::UserRole).toLongLong());
    m_nRecordSrc = m_records.isEmpty() ? static_cast<RECORD_SRC_E>(0) : m_records.firstKey();
    accept();
}

void WallQueryRecord::GetRecordList(QMap<RECORD_SRC_E, RECORD_LIST>& records, RECORD_SRC_E& src) const
{
    if (m_nRecordSrc == 0) {
        ORVANE_LOG(4, "Invalid record src[%d]", static_cast<int>(m_nRecordSrc));
        return;
    }
    records = m_records;
    src = m_nRecordSrc;
}
