/*
 * Builds the device details window: a frameless window with its own title bar over the managed own
 * and shared device tables, split by a divider button that folds the shared table. DevCloud fills
 * it through SetDevices with rows and a managed count, or makes it read from the service through
 * LoadDevices. Manage requests from either table run as a task, and a failure is reported when it
 * ends. DividerStyle, which DevCloud also uses, gives the divider its arrow images.
 */
#include "cloud/dev_cloud_detail.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "cloud/cloud_tasks.h"
#include "cloud/dev_cloud_mine_manage.h"
#include "cloud/dev_cloud_share_manage.h"
#include "group/group_widgets.h"
#include "kit/dialog_title.h"

QString DividerStyle(bool tableShown)
{
    // The word is "down" while the table shows and "up" while it is folded, and the same word
    // fills all three %1 places.
    const QString look = tableShown ? QStringLiteral("down") : QStringLiteral("up");
    return QStringLiteral("QPushButton{border:none;background-image:url(:/pic/widget/divider_%1_normal.png);}"
                          "QPushButton:hover{background-image:url(:/pic/widget/divider_%1_active.png);}"
                          "QPushButton:pressed{background-image:url(:/pic/widget/divider_%1_pressed.png);}")
        .arg(look);
}

DevCloudDetail::DevCloudDetail(QWidget* parent)
    : WaitTaskDialog(parent)
{
    setWindowTitle(tr("Device Details"));
    resize(1023, 586);
    setMinimumSize(960, 550);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 1, 1);
    m_pTitle = new DialogTitle(this);
    m_pTitle->setObjectName(QStringLiteral("widgetTitle"));
    m_pTitle->setFixedHeight(30);
    layout->addWidget(m_pTitle);
    m_pMine = new DevCloudMineManage(this);
    m_pMine->setObjectName(QStringLiteral("oMineM"));
    layout->addWidget(m_pMine, 1);
    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("Divider"));
    auto* dividerLayout = new QHBoxLayout(divider);
    dividerLayout->setContentsMargins(0, 0, 0, 0);
    dividerLayout->addStretch(1);
    m_pDivider = new QPushButton(divider);
    m_pDivider->setObjectName(QStringLiteral("pushButton"));
    m_pDivider->setFixedSize(80, 10);
    dividerLayout->addWidget(m_pDivider);
    dividerLayout->addStretch(1);
    layout->addWidget(divider);
    m_pShare = new DevCloudShareManage(this);
    m_pShare->setObjectName(QStringLiteral("oShareM"));
    layout->addWidget(m_pShare, 1);
    QMetaObject::connectSlotsByName(this);
    // Renamed after connectSlotsByName so that the style sheet's SearchDivider rule applies; the
    // button keeps the name pushButton for its slot.
    divider->setObjectName(QStringLiteral("SearchDivider"));
    m_pTitle->SetTitle(tr("Device Details"));

    // Frameless, so the DialogTitle connected below provides close and maximize.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ShowShareTable(true);
    connect(m_pShare, &DevCloudShareManage::click_title, this, &DevCloudDetail::on_pushButton_clicked);
    connect(m_pMine, &DevCloudMineManage::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(m_pShare, &DevCloudShareManage::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(m_pTitle, &DialogTitle::closeWdtSig, this, &QWidget::close);
    connect(m_pTitle, &DialogTitle::maxWdtSig, this, &DevCloudDetail::showMax);
}

void DevCloudDetail::showEvent(QShowEvent* event)
{
    // Wide enough for the tool bars with their counts in the client's font.
    const int needed = layout()->minimumSize().width();
    // The window is only ever widened here; its height stays unchanged.
    if (width() < needed)
        resize(needed, height());
    WaitTaskDialog::showEvent(event);
}

void DevCloudDetail::SetDevices(const std::list<CDeviceBean>& own, const std::list<CDeviceBean>& shared, int managedCount)
{
    // False keeps each table's checks, and both tables get the same managed count as their
    // starting point for the limit.
    m_pMine->SetDevices(own, managedCount, false);
    m_pShare->SetDevices(shared, managedCount, false);
}

void DevCloudDetail::LoadDevices()
{
    m_pMine->LoadDevices();
    m_pShare->LoadDevices();
}

void DevCloudDetail::ShowShareTable(bool show)
{
    m_pShare->SetTableVisible(show);
    m_pDivider->setStyleSheet(DividerStyle(show));
}

void DevCloudDetail::on_pushButton_clicked()
{
    ShowShareTable(!m_pShare->IsTableVisible());
}

void DevCloudDetail::showMax()
{
    // Toggles on its own flag, which flips after every call, rather than reading the window state.
    if (m_maximized)
        showNormal();
    else
        showMaximized();
    m_maximized = !m_maximized;
}

void DevCloudDetail::OnDevManage(std::list<DEV_ID> ids, bool manage)
{
    StartTask(new DevCloudManageThread(ids, manage));
}

void DevCloudDetail::ReportManageResult(int result, TaskThread* task)
{
    // Only failed manage tasks are reported; successes and other task types pass without a
    // message.
    if (result != 0 && dynamic_cast<DevCloudManageThread*>(task))
        GroupWidgets::FailCode(result);
}

void DevCloudDetail::OnTaskDone(int result, TaskThread* task)
{
    // The only tasks this window starts are manage tasks, from OnDevManage, so it reports through
    // the same check.
    ReportManageResult(result, task);
}

#include "moc_dev_cloud_detail.cpp"
