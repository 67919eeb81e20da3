/*
 * Builds collapsible panel areas out of buttons. Each PanelCtrlBtn pairs a panel with the stacked
 * widget holding it. A PanelCtrlBtnGroup is a title bar of such tab buttons plus a point button
 * that opens or collapses the area. A PanelCtrlBtnGroupPanel links groups sharing a column, so
 * opening one group's area closes the others. JoinColumn wires an upper and a lower group and
 * makes each panel stack's frame grow only while that stack is shown.
 */
#include "kit/panelctrl_btn.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QStackedWidget>
#include <QThread>

#include "service_manager.h"

namespace {

const char kLogSource[] = "UI/panelctrl_btn";
const char kPointOpenStyle[] = "background: url(:/pic/button/pull_down.png)center no-repeat;";
const char kPointClosedStyle[] = "background: url(:/pic/button/pull_up.png)center no-repeat;";

// Warnings go to the service log under this file's source name, tagged with the process and thread
// ids.
void LogWarning(unsigned int line, const QString& text)
{
    CServiceManager::SysLog(static_cast<unsigned long long>(QCoreApplication::applicationPid()),
        reinterpret_cast<unsigned long long>(QThread::currentThreadId()), 4, kLogSource, line, text);
}

QString PointerText(const void* p)
{
    return QStringLiteral("0x") + QString::number(reinterpret_cast<quintptr>(p), 16);
}

} // namespace

// ---------------------------------------------------------------------------
// PanelCtrlBtn

PanelCtrlBtn::PanelCtrlBtn(QWidget* parent)
    : QPushButton(parent)
{
}

// Every panel operation of the button goes through this check. When either pointer is null, it
// logs both in hex, so a wrongly wired button does nothing.
bool PanelCtrlBtn::HasPanels() const
{
    if (m_pPanel && m_pParentPanel)
        return true;
    LogWarning(__LINE__,
        QStringLiteral("Invalid param (panel: %1, parent panel: %2)")
            .arg(PointerText(m_pPanel), PointerText(m_pParentPanel)));
    return false;
}

void PanelCtrlBtn::ShowPanel()
{
    if (HasPanels())
        m_pParentPanel->setCurrentWidget(m_pPanel);
}

void PanelCtrlBtn::SetParentPanelVisible(bool visible)
{
    if (HasPanels())
        m_pParentPanel->setVisible(visible);
}

// isHidden reads the stack's own hidden flag, whereas isVisible is also false while an ancestor is
// hidden.
bool PanelCtrlBtn::IsParentPanelShown() const
{
    return HasPanels() && !m_pParentPanel->isHidden();
}

bool PanelCtrlBtn::IsPanelShown() const
{
    // The area's own shown state, so the answer does not depend on whether the
    // page around it is on screen yet.
    return HasPanels() && !m_pParentPanel->isHidden() && m_pParentPanel->currentWidget() == m_pPanel;
}

// ---------------------------------------------------------------------------
// PanelCtrlBtnGroup

PanelCtrlBtnGroup::PanelCtrlBtnGroup(QWidget* parent)
    : QFrame(parent)
{
}

void PanelCtrlBtnGroup::AddButton(PanelCtrlBtn* button)
{
    // Null and repeated buttons are ignored, so each button is listed and connected once.
    if (!button || m_buttons.contains(button))
        return;
    m_buttons.append(button);
    button->show();
    // The point always works on the first tab's panel.
    if (m_buttons.size() == 1 && m_pPoint)
        m_pPoint->m_pPanel = button->m_pPanel;
    // A hidden group shows itself on its first button and tells the column, whose other groups
    // then show their points and open.
    if (isHidden()) {
        show();
        emit ShowHideMutexPanelPoint(this, true);
    }
    connect(
        button, &QAbstractButton::clicked, this, &PanelCtrlBtnGroup::OnClickCtrlButton, Qt::UniqueConnection);
}

void PanelCtrlBtnGroup::RemoveButton(PanelCtrlBtn* button)
{
    if (!button || !m_buttons.contains(button))
        return;
    m_buttons.removeAll(button);
    button->hide();
    // Re-adding the button later must not double the connection.
    disconnect(button, &QAbstractButton::clicked, this, &PanelCtrlBtnGroup::OnClickCtrlButton);

    // Removing the last button unchecks it, hides its stack and the group, and tells the column.
    // The other groups then hide their points and reopen on their first tab.
    if (m_buttons.isEmpty()) {
        m_pCurrentBtn = nullptr;
        button->setChecked(false);
        button->SetParentPanelVisible(false);
        hide();
        emit ShowHideMutexPanelPoint(this, false);
        return;
    }

    PanelCtrlBtn* first = m_buttons.first();
    if (m_pPoint)
        m_pPoint->m_pPanel = first->m_pPanel;
    // If the removed button was current or checked, the first remaining button takes over. If it
    // was checked, the first button's panel is also brought to the front of the stack.
    if (m_pCurrentBtn == button)
        m_pCurrentBtn = first;
    if (button->isChecked()) {
        button->setChecked(false);
        first->setChecked(true);
        first->ShowPanel();
        m_pCurrentBtn = first;
    }
}

void PanelCtrlBtnGroup::InitPoint()
{
    // Call this after the buttons are added; UniqueConnection makes repeat calls harmless.
    m_pCurrentBtn = m_buttons.isEmpty() ? nullptr : m_buttons.first();
    if (m_pPoint)
        connect(m_pPoint, &QAbstractButton::clicked, this, &PanelCtrlBtnGroup::OnClickPoint,
            Qt::UniqueConnection);
}

// The column calls this when another group opens or closes. Opening shows the point's panel with
// only the first button checked. Closing unchecks all buttons and hides the stack through the
// first button.
void PanelCtrlBtnGroup::SetGroupOpen(bool open)
{
    if (open) {
        CheckOnlyFirst(true);
        if (m_pPoint) {
            m_pPoint->ShowPanel();
            m_pPoint->SetParentPanelVisible(true);
        }
    } else {
        for (PanelCtrlBtn* button : qAsConst(m_buttons))
            button->setChecked(false);
        if (!m_buttons.isEmpty())
            m_buttons.first()->SetParentPanelVisible(false);
    }
    SetPointOpenLook(open);
}

void PanelCtrlBtnGroup::OnClickCtrlButton()
{
    if (m_buttons.isEmpty())
        return;
    auto* clicked = qobject_cast<PanelCtrlBtn*>(sender());
    if (!clicked) {
        LogWarning(__LINE__, QStringLiteral("pClickBtn is null"));
        return;
    }
    // Only a click on a tab whose panel is not shown closes the other groups and switches the
    // stack; clicking the shown tab just re-asserts the checks.
    if (!clicked->IsPanelShown()) {
        emit OpenCloseMutexPanel(false, this);
        clicked->ShowPanel();
        clicked->SetParentPanelVisible(true);
    }
    for (PanelCtrlBtn* button : qAsConst(m_buttons))
        button->setChecked(button == clicked);
    m_pCurrentBtn = clicked;
    SetPointOpenLook(true);
}

void PanelCtrlBtnGroup::OnClickPoint()
{
    if (!m_pPoint)
        return;
    // Collapse whenever the area is open, whichever tab it shows; expanding
    // brings back the first tab's panel.
    const bool open = m_pPoint->IsParentPanelShown();
    if (open) {
        emit OpenCloseMutexPanel(true, this);
        m_pPoint->SetParentPanelVisible(false);
    } else {
        emit OpenCloseMutexPanel(false, this);
        m_pPoint->ShowPanel();
        m_pPoint->SetParentPanelVisible(true);
    }
    SetPointOpenLook(!open);
    // After collapsing no button stays checked; after expanding only the first does, matching the
    // point's panel.
    CheckOnlyFirst(!open);
}

void PanelCtrlBtnGroup::CheckOnlyFirst(bool checkFirst)
{
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(i == 0 && checkFirst);
}

void PanelCtrlBtnGroup::SetPointOpenLook(bool open)
{
    if (m_pPoint)
        m_pPoint->setStyleSheet(QLatin1String(open ? kPointOpenStyle : kPointClosedStyle));
}

// ---------------------------------------------------------------------------
// PanelCtrlBtnGroupPanel

PanelCtrlBtnGroupPanel::PanelCtrlBtnGroupPanel(QWidget* parent)
    : QWidget(parent)
{
    hide();
}

void PanelCtrlBtnGroupPanel::AddGroup(PanelCtrlBtnGroup* group)
{
    if (!group)
        return;
    m_groups.append(group);
    connect(
        group, &PanelCtrlBtnGroup::OpenCloseMutexPanel, this, &PanelCtrlBtnGroupPanel::OnOpenCloseMutexPanel);
    connect(group, &PanelCtrlBtnGroup::ShowHideMutexPanelPoint, this,
        &PanelCtrlBtnGroupPanel::OnShowHideMutexPanelPoint);
}

namespace {

// Keeps a resource column's closed group down to its title bar: the frame
// around a hidden stack may not grow, so the open panel gets the column's room
// whatever the widgets around the column ask for.
class PanelColumnStackSizer : public QObject {
public:
    explicit PanelColumnStackSizer(QObject* parent)
        : QObject(parent)
    {
    }

    void Watch(QWidget* stack)
    {
        if (!stack || !stack->parentWidget())
            return;
        stack->installEventFilter(this);
        Follow(stack);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // ShowToParent and HideToParent follow the stack's own show and hide calls, not its
        // ancestors', which matches the isHidden test in Follow.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            Follow(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    static void Follow(QWidget* stack)
    {
        QWidget* frame = stack->parentWidget();
        QSizePolicy policy = frame->sizePolicy();
        // Maximum lets the frame shrink to its hint but not grow; Expanding gives it the column's
        // spare height.
        policy.setVerticalPolicy(stack->isHidden() ? QSizePolicy::Maximum : QSizePolicy::Expanding);
        frame->setSizePolicy(policy);
    }
};

} // namespace

PanelCtrlBtnGroupPanel* PanelCtrlBtnGroupPanel::JoinColumn(QWidget* owner, PanelCtrlBtnGroup* up,
    PanelCtrlBtn* upPoint, std::initializer_list<PanelCtrlBtn*> upButtons, PanelCtrlBtnGroup* bottom,
    PanelCtrlBtn* bottomPoint, std::initializer_list<PanelCtrlBtn*> bottomButtons)
{
    const auto fill
        = [](PanelCtrlBtnGroup* group, PanelCtrlBtn* point, std::initializer_list<PanelCtrlBtn*> buttons) {
              group->m_pPoint = point;
              for (PanelCtrlBtn* b : buttons)
                  group->AddButton(b);
              group->InitPoint();
          };
    fill(up, upPoint, upButtons);
    fill(bottom, bottomPoint, bottomButtons);
    auto* sizer = new PanelColumnStackSizer(owner);
    QSet<QWidget*> stacks;
    for (PanelCtrlBtnGroup* group : { up, bottom }) {
        // The title bar keeps its own height; only the panel under it grows.
        QSizePolicy policy = group->sizePolicy();
        policy.setVerticalPolicy(QSizePolicy::Fixed);
        group->setSizePolicy(policy);
        for (PanelCtrlBtn* b : group->Buttons()) {
            if (b->m_pParentPanel && !stacks.contains(b->m_pParentPanel)) {
                stacks.insert(b->m_pParentPanel);
                sizer->Watch(b->m_pParentPanel);
            }
        }
    }
    // The returned panel starts hidden, and owner deletes it and the sizer along with itself.
    auto* groups = new PanelCtrlBtnGroupPanel(owner);
    groups->hide();
    groups->AddGroup(up);
    groups->AddGroup(bottom);
    // The upper point starts with the open picture and the lower with the closed one; SetGroupOpen
    // is not called here.
    upPoint->setStyleSheet(QStringLiteral("background: url(:/pic/button/pull_down.png)center no-repeat;"));
    bottomPoint->setStyleSheet(QStringLiteral("background: url(:/pic/button/pull_up.png)center no-repeat;"));
    return groups;
}

// The sender is left alone; each other group opens when the sender closes and closes when it
// opens.
void PanelCtrlBtnGroupPanel::OnOpenCloseMutexPanel(bool closing, PanelCtrlBtnGroup* sender)
{
    for (PanelCtrlBtnGroup* group : qAsConst(m_groups)) {
        if (group != sender)
            group->SetGroupOpen(closing);
    }
}

void PanelCtrlBtnGroupPanel::OnShowHideMutexPanelPoint(PanelCtrlBtnGroup* sender, bool shown)
{
    for (PanelCtrlBtnGroup* group : qAsConst(m_groups)) {
        if (group == sender)
            continue;
        if (group->m_pPoint)
            group->m_pPoint->setVisible(shown);
        // Open on the first tab with only that tab checked.
        if (!group->Buttons().isEmpty())
            group->SetGroupOpen(true);
    }
}

#include "moc_panelctrl_btn.cpp"
