#include "live/video_ptz.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "service_manager.h"
#include "svc_codes.h"

VideoPtz::VideoPtz(QWidget* parent)
    : PtzPanelBase(parent)
    , m_pTitle(new QLabel(this))
    , m_p3DPosition(new QPushButton(this))
    , m_pClose(new QPushButton(this))
{
    setObjectName(QStringLiteral("VideoPtz"));
    setMinimumSize(220, 80);
    m_pTitle->setObjectName(QStringLiteral("lblPtzTitle"));
    m_pClose->setObjectName(QStringLiteral("CloseBtn1"));
    m_pClose->setFixedSize(24, 24);
    m_p3DPosition->setObjectName(QStringLiteral("btn3DPosition"));
    m_p3DPosition->setCheckable(true);
    m_p3DPosition->setFixedSize(32, 32);
    m_p3DPosition->setIcon(QIcon(QStringLiteral(":/pic/ptz/3d_position_normal.png")));
    m_p3DPosition->setIconSize(QSize(24, 24));

    auto* title = new QHBoxLayout;
    title->setContentsMargins(10, 0, 4, 0);
    title->addWidget(m_pTitle, 1);
    title->addWidget(m_pClose);
    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(10, 0, 10, 10);
    tools->addWidget(m_p3DPosition);
    tools->addStretch(1);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 4, 0, 0);
    main->addLayout(title);
    main->addLayout(tools);

    connect(m_pClose, &QPushButton::clicked, this, &VideoPtz::OnClose);
    connect(m_p3DPosition, &QPushButton::toggled, this, &VideoPtz::On3DPositionToggled);
}

QString VideoPtz::GetTitle() const
{
    return m_pTitle->text();
}

void VideoPtz::SetPtzChn(const QString& title, CHN_ID chn, int paneIndex, N_HWND hwnd)
{
    if (chn < 0) {
        ORVANE_LOG(3, "Invalid Chn [%lld]", chn);
        return;
    }
    CChannelBean bean;
    const int rc = CServiceManager::GetInstance()->GetChnInfo(chn, bean);
    if (rc != SVC_OK)
        ORVANE_LOG(3, "GetChnInfo of channel %lld failed: %d; PTZ panel refused", chn, rc);
    if (rc != SVC_OK || !IsOnlineStatus(bean.status) || !(bean.rights & CHANNEL_RIGHT_PTZ)) {
        Set3DPosition(false);
        hide();
        return;
    }
    m_pTitle->setText(title);
    m_lChnId = chn;
    m_nWndId = paneIndex;
    m_hwnd = hwnd;
}

void VideoPtz::resizeEvent(QResizeEvent* event)
{
    PtzPanelBase::resizeEvent(event);
    if (m_bOpen)
        emit sizeChanged();
}

void VideoPtz::OnClose()
{
    m_bOpen = false;
    hide();
    Set3DPosition(false);
    emit ptzClosed();
}

void VideoPtz::On3DPositionToggled(bool on)
{
    m_b3DPosition = on;
    // 3D positioning and digital zoom both take the pane's mouse.
    if (on)
        emit setDigitalOffSig(m_nWndId);
}

void VideoPtz::Set3DPosition(bool on)
{
    m_b3DPosition = on;
    const QSignalBlocker block(m_p3DPosition);
    m_p3DPosition->setChecked(on);
}
