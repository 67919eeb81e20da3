#include "shell/frame.h"
#include "shell/window_geometry.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "alarmrecord/alarm_live_listener.h"
#include "alarmrecord/alarm_view_widget.h"
#include "alarmrecord/latest_alarm_listener.h"
#include "common/pinyin_manager.h"
#include "common/sys_config_access.h"
#include "common/txt_err_code.h"
#include "kit/login_session.h"
#include "kit/my_messag_box.h"
#include "kit/page_hooks.h"
#include "kit/page_registry.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "shell/auxiliary_monitor_form.h"
#include "shell/custom_form.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame_central.h"
#include "shell/frame_pop.h"
#include "shell/frame_statue.h"
#include "shell/frame_title.h"
#include "shell/login_dlg.h"
#include "shell/main_event_handler.h"
#include "shell/pic_transfer_list.h"
#include "svc_codes.h"

namespace {

const int kNormalWidth = 1078;
const int kNormalHeight = 768;
const int kMinHeight = 728;
const int kTitleHeight = 62;
const int kStatusHeight = 40;
// The pop-up area sits this far in from both sides of the status bar.
const int kPopInset = 6;
// Screen of the alarm live-view pop-up's panes.
const int kAlarmViewScreen = 5;

} // namespace

Frame::Frame(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , m_pages([this](TAB_PAGE_E page) { return BuildPage(page); },
          [this](PageForm* page, bool loggedIn) { PreparePage(page, loggedIn); })
    , m_normalPos(0, 0)
    , m_normalRect(0, 0, kNormalWidth, kNormalHeight)
{
    // Before the children exist: a later change of flags styles every child again.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint);
    BuildForm();
    setObjectName(QStringLiteral("CustomTabPane"));
    m_pTransferList = new PicTransferList(this);

    CreatePages();

    CCustomTabWidget* tabs = m_pTitle->GetTabWidget();
    tabs->SetPageStack(m_pBody->GetPageStack());
    tabs->SetMainWindow(this);
    tabs->InitTabs([this](int page) { return GetPage(page); }, true);
    tabs->InitMenuGroup();
    // The home page joins the page area when the window is first shown or its
    // tabs are first used: shown there it is styled whole, which nobody sees
    // before the login.

    m_bMax = false;

    // The pop-up area is built when a login starts or it is first wanted.

    m_pCelebrate = new Celebrate;
    m_pCelebrate->SetCoverWidget(this);

    PlaceFramePop();

    m_pCustomForm->SetButtonGate(&Frame::IsButtonAllowed);
    m_pTitle->SetButtonGate(&Frame::IsButtonAllowed);
    connect(m_pCustomForm, &CustomForm::module_clicked, this, &Frame::showTab_slot);

    // The alarm live-view pop-up is built when the first alarm wants it.
    m_pAlarmListener = new AlarmLiveListener;
    connect(m_pAlarmListener, &AlarmLiveListener::show_alarm_view, this, &Frame::showAlarmViewSlot,
        Qt::QueuedConnection);
    connect(m_pAlarmListener, &AlarmLiveListener::report_event, this, &Frame::OnAlarmLiveReport,
        Qt::QueuedConnection);
    // The alarm records page is built when first opened; the page takes this.
    m_pLatestAlarms = new LatestAlarmListener;
    LatestAlarmListener::SetShared(m_pLatestAlarms);

    connect(m_pStatus->GetAlarmButton(), &QPushButton::clicked, this, [this] { GetFramePop()->showAlarmWin_slot(); });
    // The notification's history button, before the area listens itself.
    connect(PopInfo::GetInstance(), &PopInfo::show_history, this, [this] {
        if (!m_pFramePop)
            GetFramePop()->OnShowHistoryMsg();
    });

    CCustomizedInfo branding;
    if (const int rc = SysConfigAccess::Get(branding))
        ORVANE_LOG(4, "GetSysConfig(branding) failed: %d", rc);
    setWindowTitle(QString::fromUtf8(branding.appName.c_str()) + QString(12, QLatin1Char(' ')));

    m_pEventHandler = new MainEventHandler(nullptr, this);

    connect(m_pTitle, &FrameTitle::showMax, this, &Frame::showMax);
    connect(m_pTitle, &FrameTitle::showMin, this, &Frame::showMin);
    connect(m_pTitle, &FrameTitle::switch_user, this, &Frame::OnSwitchUser);
    connect(m_pTitle, &FrameTitle::switch_device, this, &Frame::OnSwitchCloudDev);
    connect(m_pTitle, &FrameTitle::lock_user, this, &Frame::OnLockUser);
    connect(m_pTitle, &FrameTitle::homeBtn_clicked, this, &Frame::showTab_slot);
    connect(m_pTitle, &FrameTitle::exit_signal, this, &Frame::OnExit);
    connect(m_pBody, &FrameCentral::exit_signal, this, &Frame::OnExit);
    connect(tabs, &CCustomTabWidget::dragTab_out, this, &Frame::OnDragTabOut);
    connect(m_pStatus, &FrameStatue::hide_frame_pop, this, &Frame::OnHideFramePop);

    m_pLoginDlg = LoginDlg::GetInstance();
    m_pLoginDlg->SetFrame(this);
    connect(m_pLoginDlg, &LoginDlg::show_frame, this, &Frame::ShowFrame);
    connect(m_pLoginDlg, &LoginDlg::unlocked, this, &Frame::OnUnlocked);
    connect(m_pLoginDlg, &LoginDlg::login_starting, this, &Frame::GetFramePop);
    PinyinManager::LoadInBackground();

    // Last: no event may reach a half-built window.
    m_pEventHandler->Attach();
}

Frame::~Frame()
{
    // First: no event may reach a half-destroyed window.
    m_pEventHandler->Detach();
    delete m_pAlarmListener;
    if (m_bWatchingDialogs)
        qApp->removeEventFilter(this);

    // Pages 1 to 17 may have no parent (tab closed); the home page goes with the widgets.
    m_pages.DeleteFrom(TAB_PAGE_LIVE1);
    // The exit path closes the detached windows; any left now hold no page.
    qDeleteAll(m_auxWindows);
    m_auxWindows.clear();
    // After the pages, which follow it.
    delete m_pLatestAlarms;

    delete m_pCelebrate;
    delete m_pAlarmView;
    delete m_pFramePop;
    // Stops the sound thread; then the running thumbnail passes are waited for.
    delete m_pEventHandler;
    delete m_pTransferList;

    PopInfo::DelInstance();
    MyMessagBox::DelInstance();
    TxtErrCode::DelInstance();
}

void Frame::BuildForm()
{
    resize(kNormalWidth, kNormalHeight);
    setMinimumSize(kNormalWidth, kMinHeight);
    setWindowIcon(QIcon(QStringLiteral(":/pic/custom/Velkoui.ico")));

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* mainLayout = new QVBoxLayout;
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    QMargins margins = mainLayout->contentsMargins();
    margins.setBottom(1);
    mainLayout->setContentsMargins(margins);
    outer->addLayout(mainLayout);

    m_pTitle = new FrameTitle(this);
    m_pTitle->setObjectName(QStringLiteral("title"));
    m_pTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pTitle->setFixedHeight(kTitleHeight);
    m_pBody = new FrameCentral(this);
    m_pBody->setObjectName(QStringLiteral("body"));
    m_pBody->setMinimumSize(0, 0);
    m_pStatus = new FrameStatue(this);
    m_pStatus->setObjectName(QStringLiteral("status"));
    m_pStatus->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pStatus->setFixedHeight(kStatusHeight);
    mainLayout->addWidget(m_pTitle);
    mainLayout->addWidget(m_pBody);
    mainLayout->addWidget(m_pStatus);
}

void Frame::CreatePages()
{
    // The home page is the shell's own and shows first; the others come from
    // their folders through the page registry when first opened.
    // Built in the page area: moving a built page there would style it all again.
    m_pCustomForm = new CustomForm(m_pBody);
    m_pCustomForm->m_pageId = TAB_PAGE_HOME;
    m_pages.Put(TAB_PAGE_HOME, m_pCustomForm);
}

PageForm* Frame::BuildPage(TAB_PAGE_E page)
{
    LoginSession* session = LoginSession::GetInstance();
    const int listeners = session->Listeners();
    // In the page area, where it is shown most often; hidden until a tab bar shows it.
    PageForm* form = pageregistry::Create(page, m_pBody);
    form->hide();
    // The login's values went out before the page listened.
    if (session->Listeners() > listeners)
        session->Resend();
    return form;
}

void Frame::PreparePage(PageForm* page, bool loggedIn)
{
    switch (page->m_pageId) {
    case TAB_PAGE_LIVE1:
    case TAB_PAGE_LIVE2:
    case TAB_PAGE_LIVE3:
    case TAB_PAGE_LIVE4:
    case TAB_PAGE_PLAYBACK:
    case TAB_PAGE_PASSENGER:
        connect(page, &PageForm::sig_full_screen, this, &Frame::OnVideoFullScreen, Qt::UniqueConnection);
        break;
    default:
        break;
    }
    if (!loggedIn)
        return;
    if (auto* live = dynamic_cast<ILiveScreenPage*>(page)) {
        const auto it = m_loginScreens.find(live->GetScreenId());
        if (it != m_loginScreens.end())
            live->OnPlayView(it->second);
    }
}

void Frame::keyPressEvent(QKeyEvent* event)
{
    // Every key press ends here; only the celebration key does anything.
    if (MainEventHandler::IsCelebrateKey(event->key(), event->modifiers(), QDate::currentDate()))
        m_pCelebrate->show();
}

FramePop* Frame::GetFramePop()
{
    if (m_pFramePop)
        return m_pFramePop;
    // A tool window of this one; it sets its own flags before its children are styled.
    m_pFramePop = new FramePop(this);
    m_pFramePop->hide();
    m_pFramePop->SetFrame(this);
    connect(m_pFramePop, &FramePop::show_alarm_record, this, &Frame::resetAlarmRecordTab);
    connect(m_pFramePop, &FramePop::showViewSig, this, &Frame::showViewSlot);
    PlaceFramePop();
    return m_pFramePop;
}

AlarmViewWidget* Frame::GetAlarmView()
{
    if (m_pAlarmView)
        return m_pAlarmView;
    if (m_bWatchingDialogs) {
        qApp->removeEventFilter(this);
        m_bWatchingDialogs = false;
    }
    // The service's events come through the listener.
    m_pAlarmView = new AlarmViewWidget(kAlarmViewScreen, nullptr, false);
    m_pAlarmView->hide();
    m_pAlarmView->m_bLinkVideo = m_bLinkVideo;
    connect(m_pAlarmView, &AlarmViewWidget::show_alarm_view, this, &Frame::showAlarmViewSlot,
        Qt::QueuedConnection);
    connect(m_pAlarmView, &AlarmViewWidget::show_alarm_record, this, &Frame::resetAlarmRecordTab);
    connect(m_pAlarmView, &AlarmViewWidget::locate_chn_on_map, this, &Frame::OnLocateChnOnMap);
    // Built during a login: ready for it, as the login's start leaves it.
    if (CServiceManager::GetInstance()->SessionGetLoginStatus() == SESSION_STATUS_LOGGED_IN)
        m_pAlarmView->Reset();
    return m_pAlarmView;
}

void Frame::WatchDialogsForAlarmView()
{
    if (m_pAlarmView || m_bWatchingDialogs)
        return;
    qApp->installEventFilter(this);
    m_bWatchingDialogs = true;
}

bool Frame::eventFilter(QObject* watched, QEvent* event)
{
    // A modal dialog is about to show: the pop-up's window is made first. The
    // dialog then blocks it with the others and releases it on closing; made
    // while the dialog is open, its panes stayed blocked after the dialog and
    // the pop-up took no click.
    if (event->type() == QEvent::Show && watched->isWidgetType() && !m_pAlarmView) {
        const auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isModal())
            GetAlarmView();
    }
    return WaitTaskWidget::eventFilter(watched, event);
}

void Frame::OnAlarmLiveReport(const AlarmLiveReport& report)
{
    GetAlarmView()->OnReportEvent(report);
}

PageForm* Frame::GetPage(int page)
{
    return m_pages.Get(page);
}

CCustomTabWidget* Frame::GetTabWidget() const
{
    OpenHomePage();
    return m_pTitle->GetTabWidget();
}

void Frame::OpenHomePage() const
{
    if (m_bHomeOpen)
        return;
    m_bHomeOpen = true;
    CCustomTabWidget* tabs = m_pTitle->GetTabWidget();
    tabs->AddPage(TAB_PAGE_HOME, m_pCustomForm);
    tabs->SelectTab(TAB_PAGE_HOME, false, true);
}

void Frame::setVisible(bool visible)
{
    if (visible)
        OpenHomePage();
    WaitTaskWidget::setVisible(visible);
}

void Frame::InitShow()
{
    OpenHomePage();
    showMax(true);
    LoadUserConfig();
}

void Frame::FillAvailableArea()
{
    ::FillAvailableArea(this);
}

void Frame::showMax(bool max)
{
    m_bMax = max;
    if (max) {
        ShowMaximisedFilling(this, m_normalRect, m_normalPos);
        m_pTitle->SetMaxState(true);
        const int width = geometry().width();
        MyMessagBox* box = MyMessagBox::GetInstance();
        box->pRefWidget = this;
        box->iRefWidth = width;
        PopInfo::GetInstance()->SetMainFrame(this, width);
    } else {
        ShowNormalAt(this, m_normalRect, m_normalPos);
        m_pTitle->SetMaxState(false);
    }
}

void Frame::showMin()
{
    if (m_pFramePop && m_pFramePop->IsShown())
        m_pFramePop->hide();
    showMinimized();
}

void Frame::PlaceFramePop()
{
    if (!m_pFramePop || !m_pStatus)
        return;
    m_pFramePop->resize(m_pStatus->width() - 2 * kPopInset, m_pFramePop->height());
    m_pFramePop->move(mapToGlobal(QPoint(kPopInset, m_pStatus->y() - m_pFramePop->height())));
}

void Frame::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    if (m_bMax) {
        showMaximized();
        FillAvailableArea();
    }
    if (m_pCelebrate)
        m_pCelebrate->setGeometry(0, 0, width(), height());
    PlaceFramePop();
}

void Frame::moveEvent(QMoveEvent* event)
{
    WaitTaskWidget::moveEvent(event);
    PlaceFramePop();
}

#include "moc_frame.cpp"
