/*
 * Builds a fixed form: a group list in a frame on the left, a fixed-width spacer, and a group
 * contents page filling the rest. The two widgets are only placed side by side; no signal joins
 * them here, so a caller that wants a click on a group to reach the page must connect them itself.
 */
#include "group/dev_manage_widget_group.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "group/dev_manage_group.h"
#include "group/group_show_dev.h"

devManage_widgetGroup::devManage_widgetGroup(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("devManage_widgetGroup"));
    setWindowTitle(tr("Form"));
    resize(481, 462);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    m_pGroups = new DevManageGroup(frame);
    m_pGroups->setObjectName(QStringLiteral("oGroupWidget"));
    m_pGroups->setGeometry(10, 0, 10, 460);
    // The list keeps its width and grows only in height; its frame has no layout, so the list
    // stays where setGeometry put it.
    m_pGroups->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    layout->addWidget(frame);
    auto* spaceLayout = new QVBoxLayout();
    auto* space = new QWidget(this);
    space->setObjectName(QStringLiteral("oSpaceGroupWidget"));
    space->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    spaceLayout->addWidget(space);
    layout->addLayout(spaceLayout);
    auto* viewLayout = new QVBoxLayout();
    // Keeps the default left, top and right margins and drops only the bottom one, so the contents
    // page reaches the form's lower edge.
    viewLayout->setContentsMargins(viewLayout->contentsMargins().left(), viewLayout->contentsMargins().top(),
        viewLayout->contentsMargins().right(), 0);
    auto* devFrame = new QFrame(this);
    devFrame->setObjectName(QStringLiteral("frame_dev"));
    auto* devLayout = new QHBoxLayout(devFrame);
    devLayout->setSpacing(0);
    devLayout->setContentsMargins(0, 0, 0, 0);
    m_pView = new GroupShowDev(devFrame);
    m_pView->setObjectName(QStringLiteral("oGroupWidgetView"));
    m_pView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    devLayout->addWidget(m_pView);
    viewLayout->addWidget(devFrame);
    layout->addLayout(viewLayout);
}

#include "moc_dev_manage_widget_group.cpp"
