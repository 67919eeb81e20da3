/*
 * Dialog that builds status rows for every device and camera, shows the device rows through
 * EncodeDevStatusModelEx and opens a device into its cameras on request. Refresh fetches the map,
 * rebuilds m_allRows, hands them to the refresh thread and resets the shown rows. The thread's
 * queued signals patch recording and disk values in both lists by code or id. The timer calls
 * Refresh at the spin box's interval while the check box is ticked, and a separate label shows
 * disk states over disk cells.
 */
#include "device/status_window.h"

#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QToolTip>

#include "device/dev_status_view_delegate.h"
#include "device/encode_dev_status_model_ex.h"
#include "device/refresh_status_thread.h"
#include "device/teardown.h"
#include "kit/custom_check.h"
#include "service_manager.h"
#include "ui_status_window.h"

CStatusWindow::CStatusWindow(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::CStatusWindow)
    , m_pThread(new RefreshStatusThread)
    , m_pDelegate(new DevStatusViewDelegate)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    ui->checkBox->setText(tr("Refresh every"));
    m_pTimer = new QTimer(this);
    m_pModel = new EncodeDevStatusModelEx(ui->tableView, &m_shownRows, this);
    ui->tableView->setModel(m_pModel);
    // One width per column in column order, six in all, matching the model's columns.
    const int widths[] = { 260, 100, 130, 100, 90, 180 };
    // Never narrower than a column's title ("Device Type", in either language).
    QHeaderView* header = ui->tableView->horizontalHeader();
    // Polishing first lets sectionSizeHint use the styled header font.
    header->ensurePolished();
    for (int c = 0; c < EncodeDevStatusModelEx::ColCount; ++c)
        ui->tableView->setColumnWidth(c, qMax(widths[c], header->sectionSizeHint(c)));
    ui->tableView->setItemDelegate(m_pDelegate);
    ui->tableView->setSortingEnabled(false);
    ui->btnRefresh->setObjectName(QStringLiteral("btnPublic"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));

    connect(ui->btnRefresh, &QPushButton::clicked, this, &CStatusWindow::OnClickBtnRefresh);
    connect(ui->btnCancel, &QPushButton::clicked, this, &CStatusWindow::OnClickBtnCancel);
    // Queued, because the thread emits from its own thread while the slots touch the row lists and
    // widgets.
    connect(m_pThread, &RefreshStatusThread::rec_status_changed, this, &CStatusWindow::OnRecStatusChanged,
        Qt::QueuedConnection);
    connect(m_pThread, &RefreshStatusThread::disk_status_changed, this, &CStatusWindow::OnDiskChanged,
        Qt::QueuedConnection);
    connect(ui->tableView, &DevStatusTableView::expand_row, this, &CStatusWindow::OnExpandRow);
    connect(ui->tableView, &QAbstractItemView::entered, this, &CStatusWindow::mouseEnterDevView);
    connect(m_pTimer, &QTimer::timeout, this, &CStatusWindow::OnAutoRefresh);
    setWindowFlags(windowFlags() | Qt::Dialog);

    // A tool tip of its own (red in the style sheet): the colour of the disk
    // warning stays with it instead of with every later tool tip.
    m_pDiskTip = new QLabel(this, Qt::ToolTip);
    m_pDiskTip->setObjectName(QStringLiteral("DiskTip"));
    m_pDiskTip->setMargin(4);
    m_pDiskTip->hide();
}

CStatusWindow::~CStatusWindow()
{
    DeviceTeardown::CutChildSignals(this);
    // The thread is stopped and joined before it is deleted; its pass ends before the next row.
    m_pThread->RequestStop();
    m_pThread->wait();
    delete m_pThread;
    delete m_pTimer;
    m_pTimer = nullptr;
    // The view drops the delegate before the delegate is deleted.
    ui->tableView->setItemDelegate(nullptr);
    delete m_pDelegate;
    delete m_pModel; // it reads the row lists, which go before the widgets do
    delete ui;
}

void CStatusWindow::Refresh()
{
    StatusRows::CameraMap map;
    CServiceManager* svc = CServiceManager::GetInstance();
    // On failure the current rows, the thread's list and the shown rows stay as they were.
    if (const int rc = svc->DevGetAllDevAndCameraMap(map)) {
        ORVANE_LOG(3, "DevGetAllDevAndCameraMap failed: %d; the status keeps its rows", rc);
        return;
    }
    m_devices = map;
    // Build gets a callback that fetches each device, logs a failure and passes the return code
    // back.
    QList<CDevStatusBean> rows = StatusRows::Build(map, [svc](qint64 id, CDeviceBean& dev) {
        const int rc = svc->DevGetElement(id, dev);
        if (rc != 0)
            ORVANE_LOG(3, "DevGetElement(%lld) failed: %d; left out of the status", id, rc);
        return rc;
    });
    // The previous m_allRows go to CarryOverRecording before they are replaced.
    StatusRows::CarryOverRecording(rows, m_allRows);
    m_allRows = rows;
    StartRefreshThread();
    ShowDeviceRows();
}

void CStatusWindow::StartRefreshThread()
{
    // ClearStop comes first so that an earlier RequestStop does not end the new pass. A running
    // thread picks up the rows through its restart flag, and a stopped one is started.
    m_pThread->ClearStop();
    m_pThread->SetRows(m_allRows);
    if (!m_pThread->isRunning())
        m_pThread->start();
}

void CStatusWindow::ShowDeviceRows()
{
    QList<CDevStatusBean> shown;
    // Only device rows are shown, so every opened device closes: the cameras inserted by
    // OnExpandRow and its toggled flags live only in m_shownRows.
    for (const CDevStatusBean& row : m_allRows) {
        if (row.nIsDevice)
            shown.append(row);
    }
    m_shownRows = shown;
    m_pModel->Refresh();
}

void CStatusWindow::OnExpandRow(int nRow)
{
    if (nRow < 0 || nRow >= m_shownRows.size())
        return;
    CDevStatusBean& row = m_shownRows[nRow];
    // A camera row only flips its flag; nothing is inserted or removed.
    row.bExpanded = !row.bExpanded;
    if (!row.nIsDevice)
        return;
    const qint64 devId = row.devInfo.id;
    if (row.bExpanded) {
        // Cameras are inserted right after their device, in m_allRows order.
        int at = nRow + 1;
        for (const CDevStatusBean& camera : m_allRows) {
            if (!camera.nIsDevice && camera.lParentDevId == devId)
                m_shownRows.insert(at++, camera);
        }
    } else {
        // Walking back from the end keeps the indexes still to be visited valid while rows are
        // removed.
        for (int i = m_shownRows.size() - 1; i > nRow; --i) {
            if (!m_shownRows.at(i).nIsDevice && m_shownRows.at(i).lParentDevId == devId)
                m_shownRows.removeAt(i);
        }
    }
    m_pModel->Refresh();
}

void CStatusWindow::OnRecStatusChanged(QString strDevCode, bool bRecording)
{
    const std::string code = strDevCode.toStdString();
    // Every row in both lists whose camera code or device code matches is updated. The view is
    // only repainted, and the model sends no signal.
    for (QList<CDevStatusBean>* list : { &m_allRows, &m_shownRows }) {
        for (CDevStatusBean& row : *list) {
            if (row.cameraInfo.cameraCode == code || row.devInfo.deviceCode == code)
                row.nRecording = bRecording ? 1 : 0;
        }
    }
    ui->tableView->viewport()->update();
}

void CStatusWindow::OnDiskChanged(qint64 lDevId, CDiskListInfo info)
{
    for (QList<CDevStatusBean>* list : { &m_allRows, &m_shownRows }) {
        for (CDevStatusBean& row : *list) {
            // Only the first device row with that id in each list is updated.
            if (row.nIsDevice && row.devInfo.id == lDevId) {
                row.diskInfo = info;
                break;
            }
        }
    }
    ui->tableView->viewport()->update();
}

void CStatusWindow::mouseEnterDevView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
    // Any cell outside the disk column, or a row past the shown list, hides the tip.
    if (index.column() != EncodeDevStatusModelEx::ColDisk || index.row() >= m_shownRows.size()) {
        HideDiskTip();
        return;
    }
    const CDiskListInfo& disks = m_shownRows.at(index.row()).diskInfo;
    if (disks.state == DISK_LIST_UNAVAILABLE || disks.state == DISK_LIST_NO_DISK) {
        HideDiskTip();
        return;
    }
    QStringList lines;
    for (const CDiskInfo& disk : disks.disks) {
        QString state;
        switch (disk.state) {
        case DISK_STATE_NONE:
            state = tr("No disk");
            break;
        case DISK_STATE_UNFORMATTED:
            state = tr("Not formatted");
            break;
        case DISK_STATE_FORMATTING:
            state = tr("Formatting");
            break;
        case DISK_STATE_RUNNING:
            state = tr("Running");
            break;
        case DISK_STATE_SLEEPING:
            state = tr("Sleeping");
            break;
        case DISK_STATE_ABNORMAL:
            state = tr("Abnormal");
            break;
        default:
            state = QStringLiteral("--");
            break;
        }
        // Each disk becomes one line, such as "Disk1 : Running".
        lines << tr("Disk") + QString::number(disk.number) + QStringLiteral(" : ") + state;
    }
    if (lines.isEmpty()) {
        HideDiskTip();
        return;
    }
    // The standard tool tip is hidden so the two never overlap. The label sits 12 by 16 pixels
    // below and right of the cursor.
    QToolTip::hideText();
    m_pDiskTip->setText(lines.join(QLatin1Char('\n')));
    m_pDiskTip->adjustSize();
    m_pDiskTip->move(QCursor::pos() + QPoint(12, 16));
    m_pDiskTip->show();
}

void CStatusWindow::HideDiskTip()
{
    m_pDiskTip->hide();
    QToolTip::hideText();
}

void CStatusWindow::hideEvent(QHideEvent* event)
{
    // The label is a top-level tool tip window, so it would otherwise stay on screen after the
    // dialog hides.
    m_pDiskTip->hide();
    DialogEx::hideEvent(event);
}

void CStatusWindow::OnAutoRefresh()
{
    Refresh();
}

void CStatusWindow::OnClickBtnRefresh()
{
    Refresh();
}

void CStatusWindow::on_checkBox_clicked()
{
    // Connected by name through setupUi. The spin box value is in seconds, multiplied by 1000 for
    // the timer's milliseconds.
    if (ui->checkBox->isChecked()) {
        m_pTimer->setInterval(ui->spinBox->value() * 1000);
        m_pTimer->start();
    } else {
        m_pTimer->stop();
    }
}

void CStatusWindow::on_spinBox_valueChanged(int nValue)
{
    // Changes the interval whether or not the timer runs.
    m_pTimer->setInterval(nValue * 1000);
}

void CStatusWindow::OnClickBtnCancel()
{
    close();
}

#include "moc_status_window.cpp"
