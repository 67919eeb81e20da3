#include "views/view_layout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

#include "video/play_ctrl_layout.h"

ViewLayout::ViewLayout(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewLayout"));
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    frame->setFixedHeight(42);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(-1, 0, -1, 0);
    row->addStretch();
    const struct {
        const char* name;
        VIDEO_LAYOUT_E layout;
    } quick[] = { { "Screen1", VIDEO_LAYOUT_1 }, { "Screen4_1", VIDEO_LAYOUT_4 }, { "Screen9", VIDEO_LAYOUT_9 },
        { "Screen16", VIDEO_LAYOUT_16 } };
    for (const auto& q : quick) {
        auto* button = new QPushButton(frame);
        button->setObjectName(QLatin1String(q.name));
        button->setFixedSize(24, 24);
        const VIDEO_LAYOUT_E layout = q.layout;
        connect(button, &QPushButton::clicked, this, [this, layout] { emit OnClickLayout(layout); });
        row->addWidget(button);
    }
    m_pBtnLayout = new QPushButton(frame);
    m_pBtnLayout->setObjectName(QStringLiteral("btnLayout"));
    m_pBtnLayout->setToolTip(tr("Layout"));
    m_pBtnLayout->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_pBtnLayout, &QPushButton::clicked, this, &ViewLayout::on_btnLayout_clicked);
    row->addWidget(m_pBtnLayout);
    row->addStretch();
    m_pPopup = new PlayCtrlLayout(this);
    m_pPopup->hide();
}

void ViewLayout::on_btnLayout_clicked()
{
    if (m_pPopup->isVisible()) {
        m_pPopup->hide();
        return;
    }
    const QPoint g = m_pBtnLayout->mapTo(this, QPoint(0, 0));
    const QPoint global = mapToGlobal(g);
    m_pPopup->move(global.x() - 115, global.y() - m_pPopup->height() - 5);
    m_pPopup->show();
    m_pPopup->raise();
}
