#include "camcfg/dev_encode_cfg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kit/dialog_title.h"
#include "kit/pop_info.h"
#include "service_manager.h"

CDevEncodeCfg::CDevEncodeCfg(QWidget* parent)
    : DialogEx(parent)
{
    setWindowTitle(tr("Camera Configuration"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(640, 420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 40, 22, 22);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Camera"), this));
    m_pChannels = new QComboBox(this);
    m_pChannels->setObjectName(QStringLiteral("oChannelBox"));
    m_pChannels->setMinimumWidth(240);
    row->addWidget(m_pChannels);
    row->addStretch(1);
    layout->addLayout(row);
    m_pTabs = new QTabWidget(this);
    for (const char* page : { QT_TR_NOOP("Image"), QT_TR_NOOP("Encoding"), QT_TR_NOOP("OSD") }) {
        auto* label = new QLabel(tr("The camera's settings are read from the device."), m_pTabs);
        label->setAlignment(Qt::AlignCenter);
        m_pTabs->addTab(label, tr(page));
    }
    layout->addWidget(m_pTabs, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("btnCancel"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

CDevEncodeCfg::~CDevEncodeCfg() = default;

bool CDevEncodeCfg::SetDevice(const CDeviceBean* device)
{
    m_pChannels->clear();
    if (!device)
        return false;
    std::list<CChannelBean> channels;
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(
        device->id, CHANNEL_TYPE_VIDEO, CHANNEL_FILTER_ANY_RIGHT, channels);
    if (rc != 0 || channels.empty()) {
        ORVANE_LOG(3, "DevGetChannelList(%lld) for configuration: %d", device->id, rc);
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Failed to obtain channel info.")));
        return false;
    }
    for (const CChannelBean& chn : channels)
        m_pChannels->addItem(QString::fromStdString(chn.name), QVariant(static_cast<qint64>(chn.id)));
    return true;
}
