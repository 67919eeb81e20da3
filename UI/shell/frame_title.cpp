/*
 * Builds the main window's title bar: branding text, window buttons, a drag area, and two
 * drop-down menus whose entries are actions made once in the constructor and reused. InitMenu
 * rebuilds both menus from the start-up, branding and device-version settings and may run again,
 * for instance after each login; module entries are filtered through m_gate. Module actions report
 * their index through homeBtn_clicked, while switch, lock, exit and window-state requests leave as
 * signals for the main window. The manual is opened through a replaceable function held in a
 * function-local static shared by every instance.
 */
#include "shell/frame_title.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include <string>

#include "common/sys_config_access.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "shell/about_dlg.h"
#include "shell/custom_tab_widget.h"
#include "shell/customer_service_dlg.h"
#include "ui_frame_title.h"

namespace {

const int kLockDelayMs = 100;

FrameTitle::UrlOpener& Opener()
{
    // Default opener; SetUrlOpener swaps it, and an empty opener restores this one.
    static FrameTitle::UrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

} // namespace

FrameTitle::FrameTitle(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FrameTitle)
{
    ui->setupUi(this);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FrameTitle"));
    ui->titleFrame->setObjectName(QStringLiteral("MainFrameTitle"));
    ui->mainBtn_3->setObjectName(QStringLiteral("FrameMenu"));
    ui->changeBtn->setObjectName(QStringLiteral("FrameUser"));
    ui->lockBtn->setObjectName(QStringLiteral("FrameLock"));
    ui->sosBtn->setObjectName(QStringLiteral("FrameManual"));
    ui->serviceBtn->setObjectName(QStringLiteral("FrameService"));
    ui->minBtn->setObjectName(QStringLiteral("FrameMin"));
    ui->maxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    ui->closeBtn->setObjectName(QStringLiteral("FrameClose"));
    ui->maxBtn->setCheckable(true);

    // Created without a parent; adding it to the layout makes it a child of the layout's widget.
    // The destructor deletes it before ui.
    m_pTabWidget = new CCustomTabWidget(nullptr);
    ui->verticalLayout->addWidget(m_pTabWidget);

    CCustomizedInfo branding;
    if (const int rc = SysConfigAccess::Get(branding))
        ORVANE_LOG(4, "GetSysConfig(branding) failed: %d", rc);
    std::string lang;
    if (const int rc = SysConfigAccess::Get(lang))
        ORVANE_LOG(4, "GetSysConfig(language) failed: %d", rc);
    // Kept for ManualPath, which builds the manual's file name from it.
    m_langCode = QByteArray::fromStdString(lang);
    const QString appName = QString::fromStdString(branding.appName);
    ui->lblAppName->setText(tr("%1 Video Management Software").arg(appName));

    m_bPressed = false;
    m_bMax = false;

    // Queued: switch_user is raised only after the click's handling has returned to the event
    // loop; the switch-device and switch-user menu actions below do the same.
    connect(ui->changeBtn, &QPushButton::clicked, this, &FrameTitle::OnSwitchUserSlot, Qt::QueuedConnection);
    m_pSwitchDevice = new QAction(tr("Switch Device"), this);
    m_pLock = new QAction(tr("Lock"), this);
    m_pSwitchUser = new QAction(tr("Switch User"), this);
    m_pExit = new QAction(tr("Exit"), this);
    // One action per module index from 0 to PAGE_BTN_COUNT-1, all sharing OnActionClick, which
    // tells them apart by sender.
    for (int b = 0; b < PAGE_BTN_COUNT; ++b) {
        m_modules[b] = new QAction(ModuleBtn::GetBtnName(static_cast<PAGE_BTN_E>(b)), this);
        connect(m_modules[b], &QAction::triggered, this, &FrameTitle::OnActionClick);
    }
    m_pManual = new QAction(tr("User Manual"), this);
    m_pAbout = new QAction(tr("About %1").arg(appName), this);
    connect(
        m_pSwitchDevice, &QAction::triggered, this, &FrameTitle::OnSwitchDeviceAction, Qt::QueuedConnection);
    connect(m_pLock, &QAction::triggered, this, &FrameTitle::OnLockUIAction);
    connect(m_pSwitchUser, &QAction::triggered, this, &FrameTitle::OnSwitchUserSlot, Qt::QueuedConnection);
    connect(m_pExit, &QAction::triggered, this, &FrameTitle::exit_signal);
    connect(m_pManual, &QAction::triggered, this, &FrameTitle::userManual_slots);
    connect(m_pAbout, &QAction::triggered, this, &FrameTitle::aboutDlg_slots);

    // Frame::InitPages calls InitMenu again after each login, so the menus are rebuilt with the
    // settings and gate in force then.
    InitMenu();

    connect(ui->closeBtn, &QPushButton::clicked, this, &FrameTitle::exit_signal);
    connect(ui->maxBtn, &QPushButton::clicked, this, &FrameTitle::OnSetMaxMized);
    connect(ui->minBtn, &QPushButton::clicked, this, &FrameTitle::showMin);
    connect(ui->sosBtn, &QPushButton::clicked, this, &FrameTitle::userManual_slots);
    connect(ui->serviceBtn, &QPushButton::clicked, this, &FrameTitle::custService_slots);

    if (branding.manualEnabled == 0)
        ui->sosBtn->hide();
}

FrameTitle::~FrameTitle()
{
    delete m_pTabWidget;
    delete ui;
}

void FrameTitle::InitMenu()
{
    // Whatever cannot be read leaves its part of the menu at the defaults.
    CStartupParam startup;
    if (const int rc = SysConfigAccess::Get(startup))
        ORVANE_LOG(4, "GetSysConfig(start-up) failed: %d", rc);
    CCustomizedInfo branding;
    if (const int rc = SysConfigAccess::Get(branding))
        ORVANE_LOG(4, "GetSysConfig(branding) failed: %d", rc);
    CDeviceVerInfo version;
    if (const int rc = CServiceManager::GetInstance()->GetDevVersion(version))
        ORVANE_LOG(4, "GetDevVersion failed: %d", rc);
    // A failed version read leaves the default-constructed value as devVersionFlag.
    InitMenu(startup, branding, version.customized);
}

void FrameTitle::InitMenu(const CStartupParam& startup, const CCustomizedInfo& branding, int devVersionFlag)
{
    // Shown only when branding does not hide it and the device version flag is 0.
    ui->serviceBtn->setVisible(branding.hideService == 0 && devVersionFlag == 0);

    // QPushButton::setMenu does not take ownership, so the old menu is deleted here, once the
    // button points at its successor; the shared actions survive because a menu does not own
    // actions added to it.
    QMenu* oldUserMenu = ui->changeBtn->menu();
    if (startup.cloudLogin == 1) {
        auto* menu = new QMenu(this);
        menu->addAction(m_pSwitchUser);
        menu->addAction(m_pSwitchDevice);
        ui->changeBtn->setMenu(menu);
    } else {
        ui->changeBtn->setMenu(nullptr);
    }
    delete oldUserMenu;

    QMenu* oldMenu = ui->mainBtn_3->menu();
    auto* menu = new QMenu(this);
    menu->addAction(m_pLock);
    menu->addAction(m_pSwitchUser);
    menu->addSeparator();
    // Two groups, viewing pages and then configuration pages, each entry passed through
    // AddModuleEntry, so a group can end up empty between separators.
    for (int b : { PAGE_BTN_HOME, PAGE_BTN_LIVE, PAGE_BTN_PLAYBACK, PAGE_BTN_WALL, PAGE_BTN_ALARM_RECORD,
             PAGE_BTN_AUDIO, PAGE_BTN_PASSENGER })
        AddModuleEntry(menu, b);
    menu->addSeparator();
    for (int b : { PAGE_BTN_ALARM_CFG, PAGE_BTN_SEQUENCE, PAGE_BTN_VIEW, PAGE_BTN_EMAP, PAGE_BTN_DEVICE,
             PAGE_BTN_USER, PAGE_BTN_RECPLAN, PAGE_BTN_LOG, PAGE_BTN_SYSCFG })
        AddModuleEntry(menu, b);
    menu->addSeparator();
    if (branding.manualEnabled == 1)
        menu->addAction(m_pManual);
    menu->addAction(m_pAbout);
    menu->addSeparator();
    menu->addAction(m_pExit);
    ui->mainBtn_3->setMenu(menu);
    delete oldMenu;
}

void FrameTitle::AddModuleEntry(QMenu* menu, int button)
{
    // Button 0, the home page, is open to everyone; every other entry needs
    // the gate, the alarm records and the client configuration included.
    const bool allowed = button == PAGE_BTN_HOME ? (!m_gate || m_gate(button)) : (m_gate && m_gate(button));
    if (allowed)
        menu->addAction(m_modules[button]);
}

void FrameTitle::OnUserLoaded() { }

void FrameTitle::SetMaxState(bool max)
{
    m_bMax = max;
    ui->maxBtn->setChecked(max);
}

QMenu* FrameTitle::GetSystemMenu() const
{
    return ui->mainBtn_3->menu();
}

QMenu* FrameTitle::GetUserMenu() const
{
    return ui->changeBtn->menu();
}

QAction* FrameTitle::GetModuleAction(int button) const
{
    // Negative indexes and those of PAGE_BTN_COUNT or more give nullptr.
    return button >= 0 && button < PAGE_BTN_COUNT ? m_modules[button] : nullptr;
}

void FrameTitle::OnSwitchUserSlot()
{
    emit switch_user();
}

void FrameTitle::OnSwitchDeviceAction()
{
    emit switch_device();
}

void FrameTitle::on_lockBtn_clicked()
{
    emit lock_user();
}

void FrameTitle::OnLockUIAction()
{
    // Lets the menu close before the lock dialog comes up.
    QTimer::singleShot(kLockDelayMs, this, &FrameTitle::on_lockBtn_clicked);
}

void FrameTitle::OnActionClick()
{
    // A null sender, or an action not among the modules, emits nothing.
    auto* action = qobject_cast<QAction*>(sender());
    for (int b = 0; b < PAGE_BTN_COUNT; ++b) {
        if (action && m_modules[b] == action) {
            emit homeBtn_clicked(b);
            return;
        }
    }
}

void FrameTitle::OnSetMaxMized(bool bMax)
{
    // bMax is the checkable button's new checked state; the main window acts on showMax.
    m_bMax = bMax;
    emit showMax(bMax);
}

void FrameTitle::custService_slots()
{
    // Modal, and runs to completion before the slot returns; not parented to this bar.
    CustomerServiceDlg dlg;
    dlg.exec();
}

void FrameTitle::aboutDlg_slots()
{
    AboutDlg dlg(this);
    dlg.exec();
}

QString FrameTitle::ManualPath() const
{
    const QString folder = CCommonUtil::GetModulePath();
    // E.g. code "Deu" tries the folder plus User_Manual_Deu.pdf and, if no such file exists, falls
    // back to User_Manual_Eng.pdf.
    const QString local = folder + QStringLiteral("User_Manual_%1.pdf").arg(QString::fromLatin1(m_langCode));
    if (QFile::exists(local))
        return local;
    return folder + QStringLiteral("User_Manual_Eng.pdf");
}

void FrameTitle::SetUrlOpener(UrlOpener opener)
{
    // Replaces the opener for every FrameTitle, since the static is shared.
    Opener() = opener ? std::move(opener) : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

void FrameTitle::userManual_slots()
{
    // fromLocalFile, not "file:///" + path: the path is absolute already.
    if (!Opener()(QUrl::fromLocalFile(ManualPath())))
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_FAILURE, tr("Failed to open user manual. Please check PDF tools.")));
}

void FrameTitle::mousePressEvent(QMouseEvent* event)
{
    // Global coordinates, so the delta stays right while the window itself moves under the cursor.
    m_lastPos = event->globalPos();
    m_bPressed = true;
    QWidget::mousePressEvent(event);
}

void FrameTitle::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}

void FrameTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Toggles the stored state without touching maxBtn's check; SetMaxState is what syncs the two.
    m_bMax = !m_bMax;
    emit showMax(m_bMax);
    QWidget::mouseDoubleClickEvent(event);
}

void FrameTitle::mouseMoveEvent(QMouseEvent* event)
{
    // Needs the left button, a press that began on this bar and a window that is not maximised.
    // E.g. press at (100,50), move to (130,60): the top-level window shifts by (30,10) and
    // m_lastPos becomes (130,60) for the next step.
    if ((event->buttons() & Qt::LeftButton) && m_bPressed && !m_bMax) {
        QWidget* top = window();
        top->move(top->pos() + event->globalPos() - m_lastPos);
        m_lastPos = event->globalPos();
    }
    QWidget::mouseMoveEvent(event);
}

#include "moc_frame_title.cpp"
