/*
 * Arranges checkable CSubTabButtons in a label above a QStackedLayout of pages, where button i and
 * page i share index i. A press on a button reaches on_tabbar_clicked, which emits sendTabIndex
 * and then switches. SetCurrentTab makes only the current button checked and shows its page.
 * AddTab appends a button and a page and selects the new tab; ClearTabs deletes both and sets the
 * current tab back to -1.
 */
#include "kit/sub_tab_widget.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QStyleOption>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------
// CSubTabButton

CSubTabButton::CSubTabButton(QWidget* parent)
    : QPushButton(parent)
{
    setCheckable(true);
    setMinimumHeight(25);
    setMinimumWidth(79);
    // Keyboard activation toggles the button on its own; report it like a
    // press so the widget puts the checked states right again.
    connect(this, &QAbstractButton::clicked, this, [this] { emit clicked(m_index); });
}

void CSubTabButton::SetTabText(const QString& text)
{
    setText(text);
    setToolTip(text);
}

void CSubTabButton::mousePressEvent(QMouseEvent* event)
{
    // Accepting the event without calling the base class skips QPushButton's own press handling,
    // so a mouse press does not toggle the checked state itself.
    event->accept();
    emit clicked(m_index);
}

void CSubTabButton::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
}

void CSubTabButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
}

// ---------------------------------------------------------------------------
// CSubTabWidget

CSubTabWidget::CSubTabWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* mainLayout = new QVBoxLayout;
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    setLayout(mainLayout);

    m_tabBar = new QLabel(this);
    m_tabBar->setObjectName(QStringLiteral("SubCustomTabBar"));
    m_tabBarLayout = new QHBoxLayout(m_tabBar);
    m_tabBarLayout->setSpacing(0);
    m_tabBarLayout->setContentsMargins(5, 0, 5, 0);
    // The stretch and spacing stay after the buttons; AddTab inserts each button at its own
    // position before them, so the tabs pack to the left.
    m_tabBarLayout->addStretch();
    m_tabBarLayout->addSpacing(10);
    // A QLabel sizes itself by its text; let the buttons decide its height.
    m_tabBarLayout->setSizeConstraint(QLayout::SetMinimumSize);
    m_tabBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mainLayout->addWidget(m_tabBar);

    m_pageArea = new QWidget(this);
    m_stackedLayout = new QStackedLayout(m_pageArea);
    mainLayout->addWidget(m_pageArea);
}

void CSubTabWidget::AddTab(const QString& title, QWidget* page)
{
    auto* button = new CSubTabButton(this);
    button->setObjectName(QStringLiteral("CustomTabBtn"));
    connect(button, &CSubTabButton::clicked, this, &CSubTabWidget::on_tabbar_clicked);
    button->SetTabText(title);

    const int n = m_buttons.size();
    button->SetIndex(n);
    // The layout reparents the button to the tab bar label.
    m_tabBarLayout->insertWidget(n, button);
    m_buttons.append(button);

    m_stackedLayout->setContentsMargins(0, 0, 0, 0);
    m_stackedLayout->addWidget(page);
    // Each new tab becomes the current one.
    SetCurrentTab(n);
}

void CSubTabWidget::SetCurrentTab(int index)
{
    // An out-of-range index is logged and ignored, and the current tab stays as it was.
    if (index < 0 || index >= m_buttons.size()) {
        qDebug() << "CSubTabWidget::SetCurrentTab error!!!" << index;
        return;
    }
    m_currentTab = index;
    m_tabBar->setVisible(true);
    for (int i = 0; i < m_buttons.size(); ++i) {
        CSubTabButton* button = m_buttons[i];
        // Indexes are rewritten on every switch, so each button's index stays equal to its list
        // position.
        button->SetIndex(i);
        button->setVisible(true);
        button->setChecked(i == m_currentTab);
    }
    m_stackedLayout->setCurrentIndex(m_currentTab);
}

QWidget* CSubTabWidget::GetTabWidget(int index) const
{
    if (index < 0 || index >= m_stackedLayout->count())
        return nullptr;
    return m_stackedLayout->widget(index);
}

void CSubTabWidget::SetCurrentWidget(QWidget* page)
{
    // A page that is not in the stack gives indexOf -1, and nothing changes.
    if (!page || m_stackedLayout->count() == 0)
        return;
    const int index = m_stackedLayout->indexOf(page);
    if (index >= 0)
        SetCurrentTab(index);
}

void CSubTabWidget::ClearTabs()
{
    for (CSubTabButton* button : qAsConst(m_buttons)) {
        m_tabBarLayout->removeWidget(button);
        delete button;
    }
    m_buttons.clear();
    while (m_stackedLayout->count() > 0) {
        QWidget* page = m_stackedLayout->widget(0);
        m_stackedLayout->removeWidget(page);
        // Pages handed to AddTab are deleted here, so callers must not use them after ClearTabs.
        delete page;
    }
    m_currentTab = -1;
}

void CSubTabWidget::on_tabbar_clicked(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_buttons.size())
        return;
    // Emitted before the switch, so connected slots still read the old tab from GetCurrentTab.
    emit sendTabIndex(nIndex);
    SetCurrentTab(nIndex);
}

void CSubTabWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Drawing PE_Widget lets a style sheet background show on this plain QWidget subclass.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

#include "moc_sub_tab_widget.cpp"
