/*
 * Lists the account's sharing records in a six-column table whose last column reads Cancel Sharing
 * on each row. LoadShareList fetches the records from the service and rebuilds both the table and
 * m_records, which hold the same entries in the same order. A click in the last column sends that
 * row's record to MyCloudUnShareDevice and reloads on success.
 */
#include "cloud/dev_cloud_share_list.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "group/group_widgets.h"
#include "service_manager.h"

namespace {
// The sixth column, Operation, which comes last in the header labels below.
constexpr int kCancelColumn = 5;
}

DevCloudShareList::DevCloudShareList(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevCloudShareList"));
    setWindowTitle(tr("My Sharing Records"));
    resize(713, 318);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 22, 22, 22);
    layout->addSpacing(20);
    m_pTable = new QTableWidget(this);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    layout->addWidget(m_pTable);
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    row->addWidget(close);
    layout->addLayout(row);
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_pTable->setColumnCount(6);
    m_pTable->setHorizontalHeaderLabels({ tr("Device Name"), tr("Share To"), tr("User Permissions"), tr("Valid Until"),
        tr("Description"), tr("Operation") });
    // Only the first five columns get widths; the Operation column stretches over the rest.
    const int widths[] = { 100, 80, 110, 125, 120 };
    for (int c = 0; c < 5; ++c)
        m_pTable->setColumnWidth(c, widths[c]);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->verticalHeader()->hide();
    m_pTable->setMouseTracking(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    close->setObjectName(QStringLiteral("btnPublic"));
    // Filled at once, so the dialog opens with the current records.
    LoadShareList();
}

void DevCloudShareList::LoadShareList()
{
    std::list<CShareDevInfo> records;
    // A failed reload is reported; the records shown stay.
    if (const int rc = CServiceManager::GetInstance()->MyCloudGetShareList(records)) {
        ORVANE_LOG(3, "MyCloudGetShareList failed: %d", rc);
        GroupWidgets::FailCode(rc);
        // Returns before clearing, so the table and m_records keep matching each other.
        return;
    }
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    m_records.clear();
    // Each record adds one row and one m_records entry, keeping each row index equal to its list
    // position.
    for (const CShareDevInfo& r : records) {
        const int row = m_pTable->rowCount();
        m_pTable->insertRow(row);
        const QString texts[] = { QString::fromStdString(r.devName), QString::fromStdString(r.user),
            QString::fromStdString(r.permission), QString::fromStdString(CCommonUtil::GetLocalTimeString(r.validUntil)),
            QString::fromStdString(r.description) };
        for (int c = 0; c < 5; ++c)
            m_pTable->setItem(row, c, new QTableWidgetItem(texts[c]));
        auto* cancel = new QTableWidgetItem(tr("Cancel Sharing"));
        cancel->setForeground(QColor(0x33, 0x66, 0xCC));
        m_pTable->setItem(row, kCancelColumn, cancel);
        m_records.push_back(r);
    }
}

void DevCloudShareList::on_tableWidget_cellClicked(int row, int column)
{
    // Clicks in other columns, and rows outside m_records, are ignored.
    if (column != kCancelColumn || row < 0 || row >= static_cast<int>(m_records.size()))
        return;
    // The record is looked up by row, which holds because the rows and m_records are built
    // together.
    if (const int rc = CServiceManager::GetInstance()->MyCloudUnShareDevice(m_records.at(row))) {
        GroupWidgets::FailCode(rc);
        return;
    }
    // On failure nothing is reloaded and the row stays.
    LoadShareList();
}

void DevCloudShareList::on_btnClose_clicked()
{
    reject();
}

#include "moc_dev_cloud_share_list.cpp"
