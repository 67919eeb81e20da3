/*
 * Builds one layout-picker cell: a centred icon button above a centred caption, with no margins or
 * spacing, and reads the caption back on request.
 */
#include "video/grid_item_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

GridItemWidget::GridItemWidget(const QString& caption, const QString& buttonName)
    : m_pLayout(new QVBoxLayout(this))
    , m_pButton(new QPushButton(this))
    , m_pCaption(new QLabel(caption, this))
{
    setObjectName(QStringLiteral("GridItemWidget"));
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pButton->setObjectName(buttonName);
    m_pButton->setCursor(Qt::PointingHandCursor);
    // No focus policy, so clicking a cell does not take keyboard focus from elsewhere.
    m_pButton->setFocusPolicy(Qt::NoFocus);
    m_pCaption->setObjectName(QStringLiteral("GridItemCaption"));
    m_pCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pLayout->addWidget(m_pButton, 0, Qt::AlignHCenter);
    m_pLayout->addWidget(m_pCaption, 0, Qt::AlignHCenter);
}

GridItemWidget::~GridItemWidget() = default;

QString GridItemWidget::GetCaption() const
{
    return m_pCaption->text();
}

#include "moc_grid_item_widget.cpp"
