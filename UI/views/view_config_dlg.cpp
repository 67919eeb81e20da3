/*
 * Builds the view editor: 64 panes placed by a layout manager, the channel and sequence trees, and
 * a read-only table of the selected pane's resource. The constructor builds the form, creates and
 * wires the panes, loads the edited view into them, then refreshes both trees. Binding goes
 * through AddResItem and unbinding through DelResItem, which keep the trees' bound marks in step
 * with the panes; the table's signals write stream, preset and clearing back into the pane they
 * name. On OK, CollectView copies the panes of the current layout into m_view, which is then added
 * or modified through the service.
 */
#include "views/view_config_dlg.h"
#include "ui_view_config_dlg.h"

#include <QGridLayout>
#include <QPushButton>

#include "kit/custom_edit.h"
#include "kit/login_session.h"
#include "kit/mulit_line_edit.h"
#include "kit/treemodel.h"
#include "service_manager.h"
#include "video/layout_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/play_select_stream.h"
#include "views/patrol_list.h"
#include "views/patrol_panel.h"
#include "views/view_config_pane.h"
#include "views/view_config_panel.h"
#include "views/view_layout.h"
#include "views/views_popups.h"

namespace {
constexpr int kMaxNameLength = 64;
constexpr int kMaxRemarkLength = 128;
} // namespace

// A null view starts from a default CViewBean and makes OK add a view; otherwise OK modifies the
// copy.
ViewConfigDlg::ViewConfigDlg(const CViewBean* view, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ViewConfigDlg)
    , m_bAdd(view == nullptr)
    , m_view(view ? *view : CViewBean())
{
    BuildForm();
    m_pName->SetInputType(CustomEdit::InputText, kMaxNameLength, 1);
    m_pDesc->SetLength(kMaxRemarkLength, 0);
    m_pList->SetEditMode(false);

    // Without the first permission the sequence tree is hidden; its add, edit and delete bar needs
    // the second.
    const bool seeSequences = LoginSession::HasPermission(kSequencePermission);
    m_pPatrolTitle->setVisible(seeSequences);
    m_pPatrols->setVisible(seeSequences);
    m_pPatrols->SetBtnFrameVisible(LoginSession::HasPermission(kSequenceEditPermission));

    QList<QWidget*> panes;
    // All 64 panes are made up front; the layout decides how many of them show.
    for (int index = 0; index < kPaneCount; ++index) {
        auto* pane = new ViewConfigPane(this);
        pane->SetPaneIndex(index);
        connect(pane, &ViewConfigPane::bind_res, this, &ViewConfigDlg::OnBindRes);
        connect(pane, &ViewConfigPane::sel_pane, this, &ViewConfigDlg::OnSelPane);
        connect(pane, &ViewConfigPane::del_res, this, &ViewConfigDlg::DelResItem);
        connect(pane, &ViewConfigPane::batch_add, this, &ViewConfigDlg::OnDragAdd);
        m_panes << pane;
        panes << pane;
    }
    m_pLayout = new LayoutManager(m_pGrid);
    m_pLayout->SetPaneList(panes);

    connect(m_pLayoutStrip, &ViewLayout::OnClickLayout, this, &ViewConfigDlg::OnSetLayout);
    connect(m_pLayoutStrip->GetLayoutPopup(), &PlayCtrlLayout::OnClickLayout, this, &ViewConfigDlg::OnSetLayout);
    connect(m_pList, &PatrolList::change_stream, this, &ViewConfigDlg::OnChangeStream);
    connect(m_pList, &PatrolList::change_preset, this, &ViewConfigDlg::OnChangePreset);
    connect(m_pList, &PatrolList::delete_all, this, &ViewConfigDlg::OnDeleteAll);

    // Loaded before the trees refresh, so the bound marks that LoadView adds are in place when
    // they reload.
    LoadView();
    m_pChannels->RequestRefresh();
    m_pPatrols->DelayResetModel();
}

ViewConfigDlg::~ViewConfigDlg()
{
    // The layout manager is owned here, unlike the panes, which have this dialog as parent.
    delete m_pLayout;
    delete ui;
}

void ViewConfigDlg::BuildForm()
{
    ui->setupUi(this);
    // The style sheet draws these by the names it knows; the slots are already joined.
    ui->btnChnTitle->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnPatrolTitle->setObjectName(QStringLiteral("PanelCtrl"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_3->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->frame_4->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    connect(ui->btnToAll, &QPushButton::clicked, this, &ViewConfigDlg::OnBatchAdd);

    m_pGrid = ui->gridLayout;
    m_pName = ui->oNameEdit;
    m_pDesc = ui->oDescEdit;
    m_pChannels = ui->oChn;
    m_pPatrols = ui->oPatrol;
    m_pPatrolTitle = ui->btnPatrolTitle;
    m_pLayoutStrip = ui->oLayoutCtrl;
    m_pList = ui->oPatrolList;
}

int ViewConfigDlg::GetLayout() const
{
    return m_pLayout->m_nCurLayout;
}

int ViewConfigDlg::GetPaneCountOfLayout() const
{
    return m_pLayout->m_nShowCount;
}

void ViewConfigDlg::LoadView()
{
    m_pName->setText(QString::fromStdString(m_view.name));
    m_pDesc->setPlainText(QString::fromStdString(m_view.remark));
    m_pLayout->SetLayout(static_cast<VIDEO_LAYOUT_E>(m_view.layout), false);
    for (int index = 0; index < kPaneCount; ++index) {
        CViewRes res;
        // An index missing from resMap leaves the pane with a default, unbound resource.
        const auto it = m_view.resMap.find(index);
        if (it != m_view.resMap.end()) {
            res = it->second;
            // With a register code, the channel id is rebuilt from the device id found now and the
            // channel number of the stored id; if the lookup fails, the stored id stays.
            if (!res.regCode.empty()) {
                CDeviceBean device;
                if (CServiceManager::GetInstance()->DevGetElement(res.regCode, device) == SVC_OK)
                    res.chnId = CChannelBean::MakeId(device.id, CChannelBean::NumberOf(res.chnId));
            }
            AddResItem(res);
        }
        // Every pane is set, so panes without a stored resource are reset too.
        m_panes.at(index)->SetViewRes(res);
    }
}

void ViewConfigDlg::OnSelPane(ViewConfigPane* pane)
{
    if (!pane)
        return;
    // Clicking a bound pane makes its resource current in the matching tree.
    if (pane->IsBound()) {
        const CViewRes res = pane->GetViewRes();
        if (res.seqFlag != 0)
            m_pPatrols->SetSelPatrol(res.seqId);
        else
            m_pChannels->GetTreeModel()->SetCurrentById(
                QVariant(static_cast<qlonglong>(res.chnId)), TREE_NODE_VIDEO, QModelIndex());
    }
    // Selecting the current pane again leaves the table as it is.
    if (pane == m_pCurPane)
        return;
    if (m_pCurPane)
        m_pCurPane->SetSelected(false);
    m_pCurPane = pane;
    pane->SetSelected(true);
    m_pList->ShowViewRes(pane, pane->GetViewRes());
}

void ViewConfigDlg::OnBindRes(ViewConfigPane* pane, CViewRes res)
{
    // OnSelPane does not refresh the table when the pane is already current, so the new resource
    // is shown explicitly afterwards.
    OnSelPane(pane);
    AddResItem(res);
    m_pList->ShowViewRes(pane, res);
}

void ViewConfigDlg::AddResItem(CViewRes res)
{
    // A sequence binding marks the sequence tree; any other binding marks the channel tree only
    // when its channel id is positive.
    if (res.seqFlag == 1) {
        m_pPatrols->AddBindPatrol(res.seqId);
        m_pPatrols->DelayResetModel();
    } else if (res.chnId > 0) {
        m_pChannels->AddBindChannel(res.chnId);
        m_pChannels->RequestRefresh();
    }
}

void ViewConfigDlg::DelResItem(CViewRes res)
{
    if (res.seqFlag == 1) {
        m_pPatrols->RemoveBindPatrol(res.seqId);
        m_pPatrols->DelayResetModel();
    } else {
        m_pChannels->RemoveBindChannel(res.chnId);
        m_pChannels->RequestRefresh();
    }
}

void ViewConfigDlg::FillPanes(const QList<CHN_ID>& ids, int stream, int first)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    int index = first;
    for (CHN_ID id : ids) {
        // Filling stops at the first index past the shown panes, dropping the remaining ids: with
        // 4 panes shown and first = 2, five ids fill panes 2 and 3 and the other three are
        // dropped.
        if (index < 0 || index >= GetPaneCountOfLayout() || index >= kPaneCount)
            break;
        ViewConfigPane* pane = m_panes.at(index++);
        // Replacing a bound pane first removes the old resource's mark.
        if (pane->IsBound())
            DelResItem(pane->GetViewRes());
        CChannelBean chn;
        svc->GetChnInfo(id, chn);
        int chosen = stream;
        // A stream the channel lacks is lowered to its last one: Third (2) on a two-stream channel
        // becomes 1, and a count of 0 gives 0; Auto is kept.
        if (chosen != STREAM_TYPE_AUTO && chn.streamCount <= chosen)
            chosen = qMax(0, chn.streamCount - 1);
        CViewRes res;
        res.seqFlag = 0;
        res.seqId = -1;
        res.chnId = id;
        res.stream = chosen;
        // A register code only when the id names a device itself.
        if (CChannelBean::NumberOf(id) == 0) {
            CDeviceBean device;
            if (svc->DevGetElement(id, device) == SVC_OK)
                res.regCode = device.serial;
        }
        pane->SetViewRes(res);
        pane->SetBound(true);
        m_pChannels->AddBindChannel(id);
        m_pChannels->RequestRefresh();
    }
}

void ViewConfigDlg::OnBatchAdd()
{
    QList<CHN_ID> ids;
    if (!m_pChannels->GetCheckedChns(ids, true))
        return;
    if (!m_pCurPane) {
        viewsui::ShowFailure(tr("Please select a window."));
        return;
    }
    PlaySelectStream dialog;
    // Only an accepted stream choice (1) fills the panes.
    if (dialog.exec() != 1)
        return;
    FillPanes(ids, dialog.GetStream(), m_pCurPane->GetPaneIndex());
    m_pChannels->UncheckAll();
    // The current pane stays the same, so the table is refreshed directly.
    m_pList->ShowViewRes(m_pCurPane, m_pCurPane->GetViewRes());
}

void ViewConfigDlg::OnDragAdd(QList<CHN_ID>& ids, int stream, int paneIndex)
{
    const QList<CHN_ID> copy = ids;
    FillPanes(copy, stream, paneIndex);
    m_pChannels->UncheckAll();
    // value() gives null for an index out of range, which OnSelPane ignores.
    OnSelPane(m_panes.value(paneIndex));
}

void ViewConfigDlg::OnSetLayout(VIDEO_LAYOUT_E layout)
{
    // The unsigned cast also rejects negative values, since -1 becomes a very large number.
    if (static_cast<unsigned>(layout) >= static_cast<unsigned>(VIDEO_LAYOUT_COUNT)) {
        ORVANE_LOG(3, "Invalid layout [%d]", static_cast<int>(layout));
        return;
    }
    m_pLayout->SetLayout(layout, false);
    // If the current pane is no longer shown, say pane 6 after changing to a 4-pane layout, the
    // first pane is selected.
    if (m_pCurPane && m_pCurPane->GetPaneIndex() >= GetPaneCountOfLayout())
        OnSelPane(m_panes.first());
}

ViewConfigPane* ViewConfigDlg::PaneOf(void* pane) const
{
    // The table signals carry an untyped pane pointer; only a pointer to one of this dialog's
    // panes is acted on.
    for (ViewConfigPane* p : m_panes) {
        if (p == pane)
            return p;
    }
    return nullptr;
}

void ViewConfigDlg::OnChangeStream(void* pane, int stream)
{
    ViewConfigPane* p = PaneOf(pane);
    if (!p)
        return;
    CViewRes res = p->GetViewRes();
    res.stream = stream;
    p->SetViewRes(res);
}

void ViewConfigDlg::OnChangePreset(void* pane, CHN_ID chnId, int preset)
{
    ViewConfigPane* p = PaneOf(pane);
    if (!p)
        return;
    CViewRes res = p->GetViewRes();
    // The channel comes from the signal as well, since the preset belongs to the channel the table
    // row names.
    res.chnId = chnId;
    res.preset = preset;
    p->SetViewRes(res);
}

void ViewConfigDlg::OnDeleteAll(void* pane)
{
    if (ViewConfigPane* p = PaneOf(pane))
        p->SetViewRes(CViewRes());
}

void ViewConfigDlg::CollectView()
{
    const int count = GetPaneCountOfLayout();
    // All 64 keys are written; panes beyond the current layout are saved as empty resources.
    for (int index = 0; index < kPaneCount; ++index)
        m_view.resMap[index] = index < count ? m_panes.at(index)->GetViewRes() : CViewRes();
    m_view.name = m_pName->text().toStdString();
    m_view.remark = m_pDesc->GetText().toStdString();
    m_view.layout = GetLayout();
}

void ViewConfigDlg::on_btnOK_clicked()
{
    // An empty name keeps the dialog open without saving.
    if (m_pName->text().isEmpty()) {
        viewsui::ShowFailure(tr("Please enter the view name."));
        return;
    }
    CollectView();
    CViewBean record = m_view;
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = m_bAdd ? svc->ViewAddElement(record) : svc->ViewModifyElement(record);
    if (rc != SVC_OK) {
        viewsui::ShowCode(rc);
        return;
    }
    // The dialog closes only when the service call succeeds; on failure it stays open with the
    // error shown.
    accept();
}

void ViewConfigDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_view_config_dlg.cpp"
