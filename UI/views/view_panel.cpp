/*
 * Presents the saved views as a tree: a default-view folder (live mode only) and a custom-view
 * folder, each node carrying icon buttons. BuildTree refills the model from ViewQueryElement,
 * marking m_curView with a selected icon and reapplying the search keyword. Service
 * EVENT_VIEWS_CHANGED events become a queued report_event that rebuilds the tree. Tree buttons,
 * double clicks and the bar buttons lead to play, sequence-display, add, edit, rename and delete.
 * These either emit signals for the caller or call the service directly.
 */
#include "views/view_panel.h"
#include "ui_view_panel.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>

#include "group/group_info.h"
#include "kit/my_messag_box.h"
#include "kit/search_edit.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "views/multi_seq_edit_dlg.h"
#include "views/view_config_dlg.h"
#include "views/views_popups.h"

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

struct DefaultView {
    const char* text;
    const char* icon;
    const char* current;
};
// Indexed by default view id minus one; BuildTree only passes ids 1 to 5.
const DefaultView kDefaultViews[] = {
    { QT_TRANSLATE_NOOP("ViewPanel", "1-Split"), ":/pic/custom_view/view_1.png", ":/pic/custom_view/default_view_1_sel.png" },
    { QT_TRANSLATE_NOOP("ViewPanel", "4-Split"), ":/pic/custom_view/view_4.png", ":/pic/custom_view/default_view_4_sel.png" },
    { QT_TRANSLATE_NOOP("ViewPanel", "9-Split"), ":/pic/custom_view/view_9.png", ":/pic/custom_view/default_view_9_sel.png" },
    { QT_TRANSLATE_NOOP("ViewPanel", "16-Split"), ":/pic/custom_view/view_16.png",
        ":/pic/custom_view/default_view_16_sel.png" },
    { QT_TRANSLATE_NOOP("ViewPanel", "25-Split"), ":/pic/custom_view/view_25.png",
        ":/pic/custom_view/default_view_25_sel.png" },
};

using Buttons = QList<QPair<int, QString>>;

// Each id adds its normal icon as a button and its active icon as that button's hover icon, in the
// order given. An id missing from the map gets empty strings.
void SetNodeButtons(TreeItem& item, const QList<int>& ids)
{
    static const QMap<int, QPair<QString, QString>> icons {
        { ViewPanel::BTN_MENU, { ":/pic/tree/menu_normal.png", ":/pic/tree/menu_active.png" } },
        { ViewPanel::BTN_PLAY, { ":/pic/tree/play_normal.png", ":/pic/tree/play_active.png" } },
        { ViewPanel::BTN_ADD_VIEW, { ":/pic/tree/add_normal.png", ":/pic/tree/add_active.png" } },
        { ViewPanel::BTN_SEQUENCE, { ":/pic/tree/patrol_normal.png", ":/pic/tree/patrol_active.png" } },
    };
    Buttons buttons;
    QStringList hover;
    for (int id : ids) {
        buttons.append({ id, icons.value(id).first });
        hover << icons.value(id).second;
    }
    item.SetButtons(buttons);
    item.SetHoverIcons(hover);
}

} // namespace

ViewPanel::ViewPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ViewPanel)
{
    ui->setupUi(this);
    // The form has joined the buttons and the tree's click by name; the style
    // sheet draws the bar and its buttons by these names.
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnAdd->setObjectName(QStringLiteral("ScenebtnAdd"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    m_pBar = ui->frame;
    m_pSearch = ui->oSearchEdit;
    m_pTree = ui->treeView;

    connect(m_pTree, &TreeViewEx::click_left_button, this, &ViewPanel::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &ViewPanel::OnMouseOverTreeButton);
    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &ViewPanel::OnPlayView);
    connect(m_pSearch, &SearchEdit::input_changed, this, &ViewPanel::on_Filter);
    // The queued connection makes the rebuild run later in the panel's event loop instead of
    // inside the service callback.
    connect(this, &ViewPanel::report_event, this, &ViewPanel::RefreshViewTree, Qt::QueuedConnection);

    m_pModel = new TreeModel(m_pTree, false, false, false, false, 0, nullptr);
    m_pTree->setModel(m_pModel);
    m_pRename = new QAction(tr("Rename"), this);
    m_pDelete = new QAction(tr("Delete"), this);
    connect(m_pRename, &QAction::triggered, this, &ViewPanel::OnEdit);
    connect(m_pDelete, &QAction::triggered, this, &ViewPanel::OnDelete);
    m_curView.id = 0; // no view on screen yet
    // The panel starts in live mode, so the default folder is built as well.
    BuildTree(true);
    Svc()->AttachServiceEvent(this, EVENT_GROUP_VIEW);
}

ViewPanel::~ViewPanel()
{
    Svc()->DetachServiceEvent(this, EVENT_GROUP_VIEW);
    // The model is detached from the view before it is deleted.
    m_pTree->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

void ViewPanel::OnServiceEvent(CEventBean* event)
{
    if (event && event->type == EVENT_VIEWS_CHANGED)
        emit report_event();
}

void ViewPanel::RefreshViewTree()
{
    // Outside live mode the button bar is hidden on every refresh.
    if (m_nMode != MODE_LIVE)
        m_pBar->hide();
    BuildTree(m_nMode == MODE_LIVE);
}

void ViewPanel::SetBtnFrameVisible(bool visible)
{
    m_pBar->setVisible(visible);
}

TreeItem* ViewPanel::AddViewNode(const CViewBean& view, TreeItem* parent, bool live)
{
    // The view on screen gets the selected variant of its icon.
    const bool current = view.id == m_curView.id;
    TreeItem templ;
    templ.bean.id = QVariant(static_cast<qlonglong>(view.id));
    if (view.type == 0) {
        // Type 0 is a default view, so its id picks the table row (id 3 gives index 2, "9-Split").
        const DefaultView& d = kDefaultViews[view.id - 1];
        templ.bean.name = tr(d.text);
        templ.icon = QLatin1String(current ? d.current : d.icon);
        SetNodeButtons(templ, { BTN_SEQUENCE, BTN_PLAY });
    } else {
        templ.bean.name = QString::fromStdString(view.name);
        templ.icon = current ? QStringLiteral(":/pic/custom_view/custom_view_sel.png")
                             : QStringLiteral(":/pic/custom_view/custom_view_item.png");
        // Custom views get menu and play buttons only in live mode.
        if (live)
            SetNodeButtons(templ, { BTN_MENU, BTN_PLAY });
    }
    return m_pModel->AddItem(templ, parent);
}

void ViewPanel::BuildTree(bool live)
{
    m_pModel->BeginRefresh(true);
    TreeItem* defaults = nullptr;
    // The default folder exists only in live mode, so defaults stays null otherwise and no default
    // views are added.
    if (live) {
        TreeItem folder;
        folder.bean.id = QVariant(static_cast<qlonglong>(kDefaultFolderId));
        folder.bean.name = tr("Default View");
        folder.icon = QStringLiteral(":/pic/custom_view/custom_view.png");
        defaults = m_pModel->AddItem(folder, nullptr);
    }
    TreeItem folder;
    folder.bean.id = QVariant(static_cast<qlonglong>(kCustomFolderId));
    folder.bean.name = tr("Custom View");
    folder.icon = QStringLiteral(":/pic/custom_view/custom_view.png");
    // The custom folder gets its sequence and add buttons only in live mode.
    if (live)
        SetNodeButtons(folder, { BTN_SEQUENCE, BTN_ADD_VIEW });
    TreeItem* customs = m_pModel->AddItem(folder, nullptr);
    std::list<CViewBean> views;
    if (Svc()->ViewQueryElement(views, 1) == SVC_OK) {
        for (const CViewBean& view : views) {
            if (view.type == 0) {
                // Default views with ids outside 1 to 5 are skipped, since they have no table
                // entry.
                if (live && view.id >= 1 && view.id <= 5)
                    AddViewNode(view, defaults, true);
            } else if (live || view.type == 1) {
                AddViewNode(view, customs, live);
            }
        }
    }
    m_pModel->EndRefresh(false, true);
    // Reapplies the search keyword, so a rebuild does not lose the filter.
    if (!m_keyword.isEmpty())
        m_pModel->SetFilter(m_keyword);
}

void ViewPanel::setCurView(CViewBean view)
{
    m_curView = view;
    RefreshViewTree();
}

qint64 ViewPanel::GetCurViewId() const
{
    const TreeItem* item = m_pTree->GetCurrentItem();
    // Folders report their negative ids, so -1 alone does not mean "no node".
    return item ? item->bean.Id64() : -1;
}

void ViewPanel::ClearFilter()
{
    m_pSearch->ResetText();
    m_pTree->reset();
    m_pTree->expandAll();
}

bool ViewPanel::AskInterval(int& seconds)
{
    MultiSeqEditDlg dialog;
    // Only an exec result of 1 counts as a confirmed interval.
    if (dialog.exec() != 1)
        return false;
    seconds = dialog.GetInterval();
    return true;
}

void ViewPanel::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item)
        return;
    const qint64 id = item->bean.Id64();
    if (id == kDefaultFolderId)
        return;
    if (id == kCustomFolderId) {
        if (buttonId == BTN_ADD_VIEW) {
            on_btnAdd_clicked();
        } else if (buttonId == BTN_SEQUENCE) {
            // Taken before the dialog: an event may rebuild the tree under it.
            QList<qint64> ids;
            // The ids are the custom folder's children at the time of the click.
            for (const TreeItem* child : item->children)
                ids << child->bean.Id64();
            int seconds = 0;
            if (AskInterval(seconds))
                emit seq_display_custom_views(ids, seconds);
        }
        return;
    }
    // The menu actions work on the tree's current item through OnEdit and OnDelete, not on index.
    if (buttonId == BTN_MENU) {
        QMenu menu;
        menu.addAction(m_pRename);
        menu.addAction(m_pDelete);
        menu.exec(QCursor::pos());
        return;
    }
    if (buttonId != BTN_PLAY && buttonId != BTN_SEQUENCE)
        return;
    CViewBean view;
    // The view is read again from the service; a view it no longer has is ignored.
    if (Svc()->ViewGetElement(id, view) != SVC_OK)
        return;
    if (buttonId == BTN_PLAY) {
        OnPlayView(index);
    } else if (view.type == 0) {
        int seconds = 0;
        if (!AskInterval(seconds))
            return;
        emit seq_display_default_view(view, seconds);
        setCurView(view);
    }
}

void ViewPanel::OnPlayView(QModelIndex& index)
{
    // Both the index and its model are checked before the item is taken from it.
    if (!index.isValid() || index.model() == nullptr) {
        ORVANE_LOG(3, "Invalid index");
        return;
    }
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    CViewBean view;
    if (Svc()->ViewGetElement(item->bean.Id64(), view) != SVC_OK)
        return;
    // The tree is rebuilt with the new current mark before play_view is emitted.
    setCurView(view);
    emit play_view(view);
}

void ViewPanel::OnMouseOverTreeButton(int buttonId)
{
    static const char* const tips[] = { QT_TR_NOOP("Menu"), QT_TR_NOOP("Play"), QT_TR_NOOP("Add View"),
        QT_TR_NOOP("Sequence Display") };
    // Tooltip indexes 0 to 3 match BTN_MENU to BTN_SEQUENCE; any other id shows nothing.
    if (buttonId >= 0 && buttonId < 4)
        QToolTip::showText(QCursor::pos(), tr(tips[buttonId]));
}

void ViewPanel::on_treeView_clicked(const QModelIndex&)
{
    const TreeItem* item = m_pTree->GetCurrentItem();
    // Clicking the default folder does not count as a view selection.
    if (item && item->bean.Id64() != kDefaultFolderId)
        emit selview_changed();
}

void ViewPanel::on_Filter(const QString& keyword)
{
    m_keyword = keyword;
    m_pModel->SetFilter(keyword);
}

void ViewPanel::on_btnAdd_clicked()
{
    ViewConfigDlg dialog(nullptr, this);
    dialog.exec();
}

TreeItem* ViewPanel::EditableNode()
{
    TreeItem* item = m_pTree->GetCurrentItem();
    if (!item) {
        viewsui::ShowFailure(tr("Please select one item."));
        return nullptr;
    }
    // Folders sit directly under the root (or have no parent), and they are rejected without a
    // message.
    if (!item->GetParent() || m_pModel->IsRoot(item->GetParent()))
        return nullptr; // a folder
    if (item->GetParent()->bean.Id64() == kDefaultFolderId) {
        viewsui::ShowFailure(tr("Cannot edit or delete a default view."));
        return nullptr;
    }
    return item;
}

void ViewPanel::on_btnEdit_clicked()
{
    const TreeItem* item = EditableNode();
    if (!item)
        return;
    CViewBean view;
    // Any nonzero service code is shown, and the dialog is not opened.
    if (const int rc = Svc()->ViewGetElement(item->bean.Id64(), view)) {
        viewsui::ShowCode(rc);
        return;
    }
    ViewConfigDlg dialog(&view, this);
    dialog.exec();
}

void ViewPanel::on_btnDel_clicked()
{
    OnDelete();
}

void ViewPanel::OnDelete()
{
    const TreeItem* item = EditableNode();
    if (!item)
        return;
    const qint64 id = item->bean.Id64();
    // Only a confirmation result of 1 goes on to delete.
    if (MyMessagBox::ShowMsg(1, tr("Do you want to delete it?")) != 1)
        return;
    std::list<CBatchTaskResult> batch { CBatchTaskResult(id, 0) };
    const int rc = Svc()->ViewDelElements(batch);
    // A failure of the whole call takes precedence over the single item's result.
    const int result = rc != SVC_OK ? rc : batch.front().result;
    if (result != SVC_OK) {
        viewsui::ShowCode(result);
        return;
    }
    // delete_view is emitted only once the service reports success for this id.
    emit delete_view(id);
}

void ViewPanel::OnEdit()
{
    const TreeItem* item = m_pTree->GetCurrentItem();
    if (!item)
        return;
    const qint64 id = item->bean.Id64();
    // The id and name are taken before the dialog, while the item is still the current one.
    const QString name = item->bean.name;
    GroupInfo dialog(this);
    dialog.setWindowTitle(tr("Edit View Name"));
    dialog.SetGroupName(name);
    if (dialog.exec() != 1)
        return;
    CViewBean view;
    // The full record is re-read, so only its name changes on modify.
    if (Svc()->ViewGetElement(id, view) != SVC_OK)
        return;
    view.name = dialog.GetGroupName().toStdString();
    if (const int rc = Svc()->ViewModifyElement(view)) {
        viewsui::ShowCode(rc);
        return;
    }
    viewsui::ShowInfo(tr("View modified successfully."));
}

#include "moc_view_panel.cpp"
