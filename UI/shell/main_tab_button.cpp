/*
 * A tab in a module tab bar. Its middle picture and close button follow its own state, and its
 * edge pictures follow its state paired with each neighbour's. Styling needs a container set by
 * SetContainer: the container supplies the current page and the list of shown tabs. RefreshStyle
 * remembers the last three states and only resets the style sheets that changed. A hover change
 * refreshes this tab and both neighbours, because their edges depend on it. Mouse handling emits
 * clicked on every press, moves non-home tabs horizontally, and reports either a drop position or
 * a drag out of the strip.
 */
#include "shell/main_tab_button.h"

#include <QMouseEvent>

#include "service_manager.h"
#include "shell/custom_tab_widget.h"
#include "shell/module_btn.h"
#include "ui_main_tab_button.h"

namespace {

void LogTab(unsigned int level, const char* text)
{
    CServiceManager::SysLog(static_cast<unsigned long long>(QCoreApplication::applicationPid()),
        reinterpret_cast<unsigned long long>(QThread::currentThreadId()), level, "UI/maintabbutton", __LINE__,
        "%s", text);
}

// These names form parts of the picture file names; any unlisted value maps to "null".
const char* StateName(int state)
{
    switch (state) {
    case MainTabButton::STATE_HOVER:
        return "hover";
    case MainTabButton::STATE_SELECTED:
        return "sel";
    case MainTabButton::STATE_UNSELECTED:
        return "unsel";
    default:
        return "null";
    }
}

} // namespace

MainTabButton::MainTabButton(TAB_PAGE_E pageId, QWidget* parent)
    : QWidget(parent)
    , m_pageId(pageId)
    , ui(new Ui::MainTabButton)
{
    ui->setupUi(this);
    ui->label->setText(ModuleBtn::GetPageTitle(pageId));
    // The home tab gets no close button and no connection to it.
    if (pageId == TAB_PAGE_HOME)
        ui->btnClose->hide();
    else
        connect(ui->btnClose, &QPushButton::clicked, this, &MainTabButton::OnClose);
}

MainTabButton::~MainTabButton()
{
    delete ui;
}

QString MainTabButton::GetTitle() const
{
    return ui->label->text();
}

void MainTabButton::OnClose()
{
    emit closeClicked(m_pageId);
}

QString MainTabButton::GetEdgeStyle(int leftState, int rightState)
{
    // Equal null, hover or selected states on both sides get no picture. For example, (SELECTED,
    // UNSELECTED) gives maintab_sel_unsel.png and (UNSELECTED, UNSELECTED) gives
    // maintab_unsel_unsel.png.
    const bool noPicture = leftState == rightState
        && (leftState == STATE_NULL || leftState == STATE_HOVER || leftState == STATE_SELECTED);
    if (noPicture)
        return QString();
    return QStringLiteral("QFrame{background-image:url(:/pic/tab/maintab_%1_%2.png);}")
        .arg(QLatin1String(StateName(leftState)), QLatin1String(StateName(rightState)));
}

QString MainTabButton::MiddleStyle(int state)
{
    // STATE_NULL falls through to the unselected picture.
    const char* name = state == STATE_SELECTED ? "sel" : state == STATE_HOVER ? "hover" : "unsel";
    return QStringLiteral("QFrame{background-image:url(:/pic/tab/maintab_mid_%1.png);}QLabel{color:#ffffff;}")
        .arg(QLatin1String(name));
}

QString MainTabButton::CloseStyle(int state)
{
    // Only a selected tab uses the selected close picture; the hover picture applies over the
    // button in every state.
    const QString normal = state == STATE_SELECTED ? QStringLiteral(":/pic/tab/maintab_close_sel.png")
                                                   : QStringLiteral(":/pic/tab/maintab_close_unsel.png");
    return QStringLiteral("QPushButton{min-width:13px;max-width:13px;min-height:13px;max-height:13px;"
                          "border:0px;background-image:url(%1);}"
                          "QPushButton:hover{background-image:url(:/pic/tab/maintab_close_hover.png);}")
        .arg(normal);
}

int MainTabButton::GetTabState(const MainTabButton* tab) const
{
    if (!m_pContainer) {
        LogTab(4, "pContainer is null");
        return STATE_NULL;
    }
    if (!tab)
        return STATE_NULL;
    // Being the container's current page outranks hovering.
    if (tab->m_pageId == m_pContainer->GetCurrentPageId())
        return STATE_SELECTED;
    return tab->m_bHover ? STATE_HOVER : STATE_UNSELECTED;
}

void MainTabButton::RefreshStyle()
{
    if (!m_pContainer) {
        LogTab(3, "pContainer is null");
        return;
    }
    const QList<MainTabButton*>& shown = m_pContainer->GetShownTabs();
    // A tab missing from the shown list gets index -1, so both neighbour states become null and
    // its left edge is hidden.
    const int index = shown.indexOf(this);
    const int leftState = index > 0 ? GetTabState(shown[index - 1]) : STATE_NULL;
    const int ownState = GetTabState(this);
    const int rightState
        = index >= 0 && index + 1 < shown.size() ? GetTabState(shown[index + 1]) : STATE_NULL;

    // Only the first tab draws a left edge. Every other boundary is drawn by the right edge of the
    // tab before it.
    if (index == 0) {
        ui->left->show();
        // Comparing against the cached states avoids setting unchanged style sheets again.
        if (leftState != m_nLeftState || ownState != m_nOwnState)
            ui->left->setStyleSheet(GetEdgeStyle(leftState, ownState));
    } else {
        ui->left->hide();
    }
    if (ownState != m_nOwnState) {
        ui->middle->setStyleSheet(MiddleStyle(ownState));
        ui->btnClose->setStyleSheet(CloseStyle(ownState));
    }
    if (rightState != m_nRightState || ownState != m_nOwnState)
        ui->right->setStyleSheet(GetEdgeStyle(ownState, rightState));
    m_nLeftState = leftState;
    m_nOwnState = ownState;
    m_nRightState = rightState;
    // New pictures or a shown or hidden edge can change the size the tab needs.
    adjustSize();
}

void MainTabButton::SetHover(bool hover)
{
    m_bHover = hover;
    RefreshStyle();
    if (!m_pContainer) {
        LogTab(3, "pContainer is null");
        return;
    }
    const QList<MainTabButton*>& shown = m_pContainer->GetShownTabs();
    const int index = shown.indexOf(this);
    // The neighbours' edge pictures pair their state with this tab's, so they must be redrawn as
    // well.
    if (index > 0)
        shown[index - 1]->RefreshStyle();
    if (index >= 0 && index + 1 < shown.size())
        shown[index + 1]->RefreshStyle();
}

void MainTabButton::mousePressEvent(QMouseEvent* event)
{
    // Raising keeps a dragged tab drawn above its neighbours.
    raise();
    m_pressPos = event->pos();
    m_bDragging = false;
    emit clicked(m_pageId);
}

void MainTabButton::mouseMoveEvent(QMouseEvent* event)
{
    // The home tab cannot be dragged.
    if (!(event->buttons() & Qt::LeftButton) || m_pageId == TAB_PAGE_HOME)
        return;
    // The tab moves only horizontally, by the cursor's offset from the press point, so the grabbed
    // spot stays under the cursor.
    move(x() + event->pos().x() - m_pressPos.x(), y());
    m_bDragging = true;
    // Leaving the strip upwards or downwards takes the tab out of the bar.
    const int py = event->pos().y();
    // Positions are relative to the tab, so any y outside 0 to height-1 has left the strip.
    // Clearing the dragging flag means the release emits no drag_completed.
    if (py > height() - 1 || py < 0) {
        m_bDragging = false;
        emit drag_start(m_pageId);
    }
}

void MainTabButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bDragging)
        return;
    m_bDragging = false;
    // Reports the release point in the parent's x coordinates.
    emit drag_completed(x() + event->pos().x());
}

void MainTabButton::enterEvent(QEvent* event)
{
    SetHover(true);
    QWidget::enterEvent(event);
}

void MainTabButton::leaveEvent(QEvent* event)
{
    SetHover(false);
    QWidget::leaveEvent(event);
}

#include "moc_main_tab_button.cpp"
