/*
 * Provides a base page for the keyboard tab: a tool bar with add, edit, delete and search over a
 * checkable table. Subclasses supply the entries through virtual hooks for count, number at an
 * index, removal, loading and editing. A subclass constructor must call Start once its model
 * exists. Service callbacks only emit signals, and queued connections move the reload or repaint
 * into this object's thread. Entries are keyed by keyboard number, which is also what the model's
 * checked list holds.
 */
#include "group/keyboard_cfg_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "group/group_widgets.h"
#include "group/keyboard_model_base.h"
#include "kit/custom_icon_btn.h"
#include "kit/my_messag_box.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"

KeyboardCfgPage::KeyboardCfgPage(const Names& names, const QString& title, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(names.page));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* barFrame = new QFrame(this);
    barFrame->setObjectName(QStringLiteral("ToolPanelFrame"));
    auto* barFrameLayout = new QVBoxLayout(barFrame);
    barFrameLayout->setSpacing(0);
    barFrameLayout->setSizeConstraint(QLayout::SetMinimumSize);
    barFrameLayout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QFrame(barFrame);
    bar->setObjectName(QStringLiteral("ToolPanel"));
    bar->setLineWidth(0);
    barFrameLayout->addWidget(bar);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(6);
    barLayout->setContentsMargins(20, 0, 0, 0);
    CustomIconBtn* add
        = GroupWidgets::IconButton(bar, names.add, tr("Add"), QStringLiteral(":/pic/button/add_normal.png"));
    CustomIconBtn* edit
        = GroupWidgets::IconButton(bar, names.edit, tr("Edit"), QStringLiteral(":/pic/button/edit_normal.png"));
    CustomIconBtn* del
        = GroupWidgets::IconButton(bar, names.del, tr("Delete"), QStringLiteral(":/pic/button/del_normal.png"));
    barLayout->addWidget(add);
    barLayout->addWidget(edit);
    barLayout->addWidget(del);
    barLayout->addStretch(1);
    auto* label = new QLabel(title, bar);
    label->setObjectName(QLatin1String(names.title));
    barLayout->addWidget(label);
    barLayout->addStretch(1);
    auto* search = new SearchEdit(bar);
    search->setObjectName(QLatin1String(names.search));
    search->setFixedWidth(180);
    barLayout->addWidget(search);
    layout->addWidget(barFrame);
    m_pTable = new TableViewEx(this);
    m_pTable->setObjectName(QLatin1String(names.table));
    layout->addWidget(m_pTable);

    connect(add, &QPushButton::clicked, this, &KeyboardCfgPage::OnAdd);
    connect(edit, &QPushButton::clicked, this, &KeyboardCfgPage::OnEdit);
    connect(del, &QPushButton::clicked, this, &KeyboardCfgPage::OnDelete);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, &KeyboardCfgPage::OnEdit);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &KeyboardCfgPage::OnHeaderPressed);
    // Guarded because m_pModel is set only by Start, after this constructor has run.
    connect(m_pTable, &QAbstractItemView::entered, this, [this](const QModelIndex& index) {
        if (m_pModel)
            m_pModel->SetHoverRow(index.row());
    });
    connect(search, &SearchEdit::input_changed, this, [this](const QString& text) {
        if (m_pModel)
            m_pModel->FilterRows(text);
    });
    // Queued, so the service callback never reloads entries itself.
    connect(this, &KeyboardCfgPage::sendRefresh, this, &KeyboardCfgPage::refreshSlot, Qt::QueuedConnection);
    connect(
        this, &KeyboardCfgPage::sendRepaint, this,
        [this] {
            if (m_pModel)
                m_pModel->Refresh(); // names read anew, the name order kept
        },
        Qt::QueuedConnection);
}

KeyboardCfgPage::~KeyboardCfgPage()
{
    // Each detach mirrors an attach that succeeded in Start, as recorded by these flags.
    if (m_followsNames)
        CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    if (m_attached)
        CServiceManager::GetInstance()->NetKBDetachDeviceUpdateEvent(this);
}

void KeyboardCfgPage::Start(KeyboardModelBase* model, const QList<int>& widths)
{
    m_pModel = model;
    // The entries start sorted by the name column.
    m_pModel->sort(2, Qt::AscendingOrder);
    m_pTable->setModel(m_pModel);
    m_pTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Applied after setModel, so the header already has its columns.
    GroupWidgets::SetColumnWidths(m_pTable, widths);
    // Called here rather than in the constructor, so the subclass's virtual override runs.
    LoadEntries();
    if (const int rc = CServiceManager::GetInstance()->NetKBAttachDeviceUpdateEvent(this))
        ORVANE_LOG(4, "NetKBAttachDeviceUpdateEvent failed: %d; keyboard changes elsewhere go unseen", rc);
    else
        m_attached = true;
    if (ShowsChannelNames()) {
        if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE))
            ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; renamed cameras go unseen", EVENT_GROUP_DEVICE, rc);
        else
            m_followsNames = true;
    }
}

void KeyboardCfgPage::OnServiceEvent(CEventBean* event)
{
    if (!event)
        return;
    // Keyboard updates come as type 0 with their kind; a device event of type
    // 35 says names or channels changed.
    if (event->type == EVENT_DEVICE_DATA_CHANGED)
        emit sendRepaint();
    else if (event->type == 0 && ReactsTo(event->lParam[2]))
        emit sendRefresh();
}

void KeyboardCfgPage::refreshSlot()
{
    // On the camera page, a failed load after this clear leaves the list empty.
    ClearEntries();
    LoadEntries();
}

void KeyboardCfgPage::OnAdd()
{
    AddEntries();
}

void KeyboardCfgPage::OnEdit()
{
    // A reference to the model's checks, which are cleared below before the edit runs.
    QList<int>& checked = m_pModel->CheckedNumbers();
    if (checked.size() != 1) {
        GroupWidgets::Inform(tr("Please select an item."));
        return;
    }
    const int number = checked.first();
    // Holds every entry's number, the checked one included, for the dialog's duplicate rule.
    QList<int> taken;
    bool found = false;
    for (int i = 0; i < EntryCount(); ++i) {
        taken.append(NumberAt(i));
        found = found || NumberAt(i) == number;
    }
    checked.clear();
    // A check that outlived its entry edits nothing.
    if (found)
        EditEntry(number, taken);
    // Refreshed even when nothing was edited, so the cleared check disappears from view.
    m_pModel->Refresh();
}

void KeyboardCfgPage::OnDelete()
{
    QList<int>& checked = m_pModel->CheckedNumbers();
    if (checked.isEmpty()) {
        GroupWidgets::Fail(tr("Please select one or more items."));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Do you want to delete it?")) != QDialog::Accepted)
        return;
    // Only numbers still listed are sent to the service. The first refusal stops the loop, yet
    // every check is still cleared below.
    for (int number : checked) {
        bool listed = false;
        for (int i = 0; i < EntryCount(); ++i)
            listed = listed || NumberAt(i) == number;
        if (!listed)
            continue;
        if (const int rc = RemoveInService(number)) {
            GroupWidgets::FailCode(rc);
            break;
        }
        // Walks backward, so removing one index does not skip the next. Every entry with that
        // number is removed.
        for (int i = EntryCount() - 1; i >= 0; --i) {
            if (NumberAt(i) == number)
                RemoveEntryAt(i);
        }
    }
    checked.clear();
    m_pModel->Refresh();
}

void KeyboardCfgPage::OnHeaderPressed(int section)
{
    // Column 0 is the check column.
    if (section == 0)
        m_pModel->CheckAll();
}

#include "moc_keyboard_cfg_page.cpp"
