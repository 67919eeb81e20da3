#include "video/fisheye_ex.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

CFisheyeEx::CFisheyeEx(QWidget* parent)
    : QDialog(parent)
    , m_pTitle(new QLabel(this))
{
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("PopWindBackgroud"));
    setWindowTitle(tr("Fisheye Mode"));
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("CloseBtn4"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pTitle, 1);
    layout->addWidget(close);
    // Its own close button ends the grid's open state.
    connect(close, &QPushButton::clicked, this, [this] {
        m_bOpen = false;
        hide();
    });
}

void CFisheyeEx::SetFisheyeMode(int mount, int mode)
{
    m_nMount = mount;
    m_nMode = mode;
}

void CFisheyeEx::SetPane(int paneIndex, const QString& title)
{
    m_nPaneIndex = paneIndex;
    m_strTitle = title;
    m_pTitle->setText(title);
}
