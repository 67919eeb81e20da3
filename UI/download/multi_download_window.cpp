/*
 * Sets up the multi-channel download window and handles its channel choice and download speed. The
 * constructor styles widgets by object name, links the tree and favourites buttons to the stacked
 * panel, and wires the login session's signals. ApplyChannelSelection keeps m_oSelChnList in step
 * with the tree's checks, never beyond kMaxChannels. The speed radio buttons are refreshed from
 * the stored settings whenever the window is shown and another window has changed them.
 */
#include "download/multi_download_window.h"

#include <QListView>
#include <QPushButton>

#include "download/download_requests.h"
#include "kit/login_session.h"
#include "kit/pop_info.h"
#include "ui_multi_download_window.h"
#include "views/channel_collect_dialog.h"
#include "views/collect_panel.h"

namespace {
// The favourites panel lists what the download window may take.
constexpr int kModuleDownload = 4;
constexpr int kVideoNode = 8;
} // namespace

MultiDownloadWindow::MultiDownloadWindow(QWidget* parent)
    : WaitTaskDialog(parent)
    , m_nRecordSrc(RECORD_SRC_DEVICE)
    , ui(new Ui::MultiDownloadWindow)
{
    ui->setupUi(this);
    ui->widgetTitle->SetTitle(tr("Recording Download"));
    ui->widgetTitle->HideMaxButton();
    // A frameless tool window; the custom title bar stands in for the system one.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    ui->label_5->hide();
    ui->label_diskSpace->hide();
    InitFileTable();
    // Object names select style-sheet rules, so several widgets share one name.
    ui->btnCenterRecord->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->btnDeviceRecord->setObjectName(QStringLiteral("CustomTabBtn2"));
    for (QWidget* w : std::initializer_list<QWidget*> { ui->leftFrame, ui->oLeftPanel, ui->rightFrame, ui->oRightPanel })
        w->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnSearch->setObjectName(QStringLiteral("btnPublic"));
    ui->oStartTime->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    ui->oEndTime->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    ui->channel_collect->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnDownLoad->setObjectName(QStringLiteral("btnOk"));
    ui->btnGroup->setObjectName(QStringLiteral("btnChannel"));

    ui->oCollect->SetModuleType(kModuleDownload);
    ui->oCollect->SetCheckable(true);
    ui->oCollect->SetDragEnabled(false, false, false);

    // Each button is given the panel it stands for and the stacked widget that holds it.
    ui->btnGroup->m_pPanel = ui->oGroupPanel;
    ui->btnGroup->m_pParentPanel = ui->stackedWidget;
    ui->btnGroup->setToolTip(tr("Video Channel"));
    ui->btnGroup->setCheckable(true);
    ui->btnCollect->m_pPanel = ui->oCollect;
    ui->btnCollect->m_pParentPanel = ui->stackedWidget;
    ui->btnCollect->setObjectName(QStringLiteral("btnCollect"));
    ui->btnCollect->setToolTip(tr("Favorites"));
    ui->btnCollect->setCheckable(true);
    ui->channel_collect->AddButton(ui->btnGroup);
    ui->channel_collect->AddButton(ui->btnCollect);
    ui->channel_collect->InitPoint();
    ui->btnGroup->setChecked(true);

    ui->cbxChnName->setView(new QListView(ui->cbxChnName));
    ui->cbxVideoType->setView(new QListView(ui->cbxVideoType));

    // Both ends default to today's date.
    const QDate today = QDateTime::currentDateTime().date();
    ui->oStartTime->setDate(today);
    ui->oEndTime->setDate(today);
    for (CustomDateTimeEdit* edit : { ui->oStartTime, ui->oEndTime }) {
        edit->SetShowType(2);
        edit->SetTimeFormat(0);
    }
    for (QWidget* w :
        std::initializer_list<QWidget*> { ui->lab_startTime, ui->lineEdit_start, ui->lab_endTime, ui->lineEdit_end })
        w->hide();

    m_oSelChnList.clear();
    ui->stackedWidget->setCurrentWidget(ui->oGroupPanel);
    // Sets the radio buttons from the stored speed and records that speed in m_nShownSpeed for
    // showEvent's comparison.
    LoadDownloadSpeed();

    LoginSession* login = LoginSession::GetInstance();
    connect(ui->oGroupPanel, &DevicePanel::open_collect_dialog, this, &MultiDownloadWindow::OnOpenCollectDialog);
    connect(login, &LoginSession::hide_collect, this, &MultiDownloadWindow::OnHideShowCollectPanel);
    connect(login, &LoginSession::hide_chn_col_btn, ui->oGroupPanel, &PlaybackVideoChnPanel::OnShowColFlag);
    // The stars appear or go with the next build of the tree.
    connect(login, &LoginSession::hide_chn_col_btn, ui->oGroupPanel, &DevicePanel::RequestRefresh);
    connect(ui->oGroupPanel, &DevicePanel::del_collect_chn, ui->oCollect, &CollectPanel::OnDeleteOneChn);
    connect(ui->oGroupPanel, &DevicePanel::check_changed, this, &MultiDownloadWindow::OnChnSelChanged);
    connect(ui->cbxChnName, qOverload<int>(&QComboBox::activated), this, &MultiDownloadWindow::OnNameAndTypeFilter);
    connect(ui->cbxVideoType, qOverload<int>(&QComboBox::activated), this, &MultiDownloadWindow::OnNameAndTypeFilter);
    // The title bar's close button acts as Cancel, so closing goes through reject.
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, ui->btnCancel, &QPushButton::click);

    // Only the two tabs whose downloads the window makes.
    ui->tabWidget->removeTab(3);
    // Index 3 is removed before 2, because removing 2 first would shift the tab at 3 down to 2.
    ui->tabWidget->removeTab(2);
    ui->tab_lock->hide();
    ui->tab_tag->hide();
    ui->SearchType->hide();
    m_nRecordSrc = RECORD_SRC_DEVICE;
    // The favourites button stays hidden until the session's hide_collect signal shows it.
    ui->btnCollect->hide();
    ui->radio_instant->hide();
}

MultiDownloadWindow::~MultiDownloadWindow()
{
    delete ui;
}

void MultiDownloadWindow::showEvent(QShowEvent* event)
{
    // Another window may have stored a speed meanwhile; a choice not yet
    // used stays otherwise.
    if (DownloadRequests::StoredSpeed() != m_nShownSpeed)
        LoadDownloadSpeed();
    WaitTaskDialog::showEvent(event);
}

void MultiDownloadWindow::LoadDownloadSpeed()
{
    // m_nShownSpeed records what the buttons were set from, not any choice the user made since.
    m_nShownSpeed = DownloadRequests::StoredSpeed();
    DownloadRequests::ShowSpeed(m_nShownSpeed, ui->radio_low, ui->radio_high, ui->radio_instant);
}

int MultiDownloadWindow::GetDownloadSpeed() const
{
    return DownloadRequests::ChosenSpeed(ui->radio_low, ui->radio_instant);
}

void MultiDownloadWindow::OnChnSelChanged()
{
    ApplyChannelSelection();
}

void MultiDownloadWindow::ApplyChannelSelection()
{
    QList<CHN_ID> checked;
    ui->oGroupPanel->GetCheckedChns(checked, false);
    // Within the limit, the tree's checks are taken as they are.
    if (checked.size() <= kMaxChannels) {
        if (checked != m_oSelChnList)
            m_oSelChnList = checked;
        return;
    }
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::TYPE_INFO, tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels)));
    // Over the limit, the channels already selected are kept and new ones fill the remaining
    // places in the tree's order. For example, with 10 selected and 10 more checked, 20 arrive:
    // the first 6 new ones join and the other 4 are unchecked again.
    for (CHN_ID id : checked) {
        if (m_oSelChnList.size() >= kMaxChannels)
            break;
        if (!m_oSelChnList.contains(id))
            m_oSelChnList.append(id);
    }
    QList<CHN_ID> keep = m_oSelChnList;
    // Resets the tree's checks to the kept list, with node kind kVideoNode.
    ui->oGroupPanel->SetCheckedChns(keep, kVideoNode, false);
}

void MultiDownloadWindow::OnHideShowCollectPanel(bool show)
{
    // Remembered for IsCollectPanelShown.
    m_bCollectShown = show;
    ui->btnCollect->setVisible(show);
    // Without favourites the search takes the channel tree's checks.
    if (!show && ui->stackedWidget->currentWidget() == ui->oCollect) {
        // The click updates the button bar's checked state; the panel is then switched explicitly.
        ui->btnGroup->click();
        ui->stackedWidget->setCurrentWidget(ui->oGroupPanel);
    }
}

void MultiDownloadWindow::OnOpenCollectDialog(CHN_ID id)
{
    // Runs modally for the download module's favourites.
    ChannelCollectDialog dialog(id, kModuleDownload, this);
    dialog.exec(); // the favourites panel follows the service's events
}

void MultiDownloadWindow::on_btnCancel_clicked()
{
    reject();
}

#include "moc_multi_download_window.cpp"
