/*
 * Lays the page stack into a margin-free horizontal layout that fills the widget.
 */
#include "shell/frame_central.h"

#include <QHBoxLayout>
#include <QStackedLayout>

FrameCentral::FrameCentral(QWidget* parent)
    : QWidget(parent)
    , m_pStack(new QStackedLayout)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The outer layout takes ownership of the stack.
    layout->addLayout(m_pStack);
}

FrameCentral::~FrameCentral() = default;

#include "moc_frame_central.cpp"
