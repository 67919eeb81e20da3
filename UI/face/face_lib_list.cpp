/*
 * Lists the face libraries of one type as top-level tree nodes, each with one button whose id and
 * icon show whether the service reports the library as monitored. Pressing a node's button reports
 * that library through query_lib, and the id is remembered so its removal can later be reported as
 * -1. Library and task change events from the service are passed to the widget's thread by a
 * queued signal, and each one rebuilds the whole list. Add, Edit and Delete open the library
 * dialog or call the service, and none of them reloads the list itself.
 */
#include "face/face_lib_list.h"

#include <QCursor>
#include <QToolTip>

#include "common/pinyin_manager.h"
#include "face/face_lib_dlg.h"
#include "face/face_popups.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "service_manager.h"
#include "ui_face_lib_list.h"

namespace {

// Button ids on a node. OnMouseOverTreeButton receives the same id and uses it to pick the
// tooltip.
constexpr int kBtnInUse = 0;
constexpr int kBtnNotInUse = 1;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

FaceLibList::FaceLibList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceLibList)
{
    ui->setupUi(this);
    ui->btnAdd->setObjectName(QStringLiteral("ScenebtnAdd"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->frame->setObjectName(QStringLiteral("PanelBorderTopBottom"));
    m_pModel = new TreeModel(ui->treeView, false, false, false, true, 0, nullptr);
    ui->treeView->setModel(m_pModel);
    // Queued, so the reload runs in the widget's thread after the service call-back has returned.
    connect(this, &FaceLibList::report_event, this, &FaceLibList::OnReportEvent, Qt::QueuedConnection);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &FaceLibList::OnPushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &FaceLibList::OnMouseOverTreeButton);
    std::list<tagEventGroup> groups { EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK };
    // Attached last, once the model exists, so no event can reach a tree without a model.
    Svc()->AttachServiceEvent(this, groups);
}

FaceLibList::~FaceLibList()
{
    std::list<tagEventGroup> groups { EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK };
    Svc()->DetachServiceEvent(this, groups);
    ui->treeView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

void FaceLibList::SetLibType(int type)
{
    m_nLibType = type;
    RefreshList(false);
}

void FaceLibList::HideButtons()
{
    ui->btnAdd->hide();
    ui->btnEdit->hide();
    ui->btnDel->hide();
}

void FaceLibList::RefreshList(bool keepState)
{
    // With keepState false (from SetLibType) the tree starts fresh. With true (from change events)
    // the model is asked to keep its state across the rebuild.
    m_pModel->BeginRefresh(keepState);
    std::list<CFaceLibInfo> libs;
    Svc()->FaceGetLib(m_nLibType, libs);
    for (const CFaceLibInfo& lib : libs) {
        TreeItem node;
        CTreeItemBean bean;
        bean.id = QVariant(static_cast<qlonglong>(lib.id));
        bean.name = QString::fromStdString(lib.name);
        node.SetBean(bean);
        node.icon = QStringLiteral(":/pic/widget/folder_unexpand.png");
        // Each node gets exactly one button, in use or not in use, taken from the service's
        // monitoring state at the moment of the reload.
        if (Svc()->isFaceLibMonitor(lib.id))
            node.SetButtons({ { kBtnInUse, QStringLiteral(":/pic/button/monitor.png") } });
        else
            node.SetButtons({ { kBtnNotInUse, QStringLiteral(":/pic/button/dismonitor.png") } });
        m_pModel->AddItem(node, nullptr);
    }
    m_pModel->EndRefresh(false, keepState);
}

qint64 FaceLibList::CurrentId() const
{
    return m_pModel->GetCurrentId().toLongLong();
}

void FaceLibList::OnServiceEvent(CEventBean* event)
{
    if (event->type != EVENT_FACE_LIB_CHANGED && event->type != EVENT_FACE_TASK_CHANGED)
        return;
    emit report_event(*event);
}

void FaceLibList::OnReportEvent(const CEventBean& event)
{
    // In this event, lParam[0] is the changed library and lParam[1] the kind of change. Only the
    // removal of the library last reported clears it and reports -1, so whatever shows that
    // library's members can clear itself.
    if (event.type == EVENT_FACE_LIB_CHANGED && event.lParam[1] == FACE_CHANGE_REMOVED
        && event.lParam[0] == m_reportedLib) {
        m_reportedLib = -1;
        emit query_lib(-1);
    }
    // Every accepted event rebuilds the list, because a task change can alter the in-use mark of
    // any library.
    RefreshList(true);
}

void FaceLibList::OnPushTreeItemButton(long buttonId, QModelIndex& index)
{
    Q_UNUSED(buttonId);
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item)
        return;
    m_reportedLib = item->bean.Id64();
    emit query_lib(m_reportedLib);
}

void FaceLibList::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == kBtnInUse)
        QToolTip::showText(QCursor::pos(), tr("In Use"));
    else if (buttonId == kBtnNotInUse)
        QToolTip::showText(QCursor::pos(), tr("Not In Use"));
}

void FaceLibList::on_btnAdd_clicked()
{
    CFaceLibInfo lib;
    lib.type = m_nLibType;
    FaceLibDlg dlg(lib, this);
    dlg.exec();
}

void FaceLibList::on_btnEdit_clicked()
{
    const qint64 id = CurrentId();
    if (id <= 0) {
        facepop::Show(PopMsg::TYPE_INFO, tr("Please select a library."));
        return;
    }
    CFaceLibInfo lib;
    // A nonzero return is the service's error code, which facepop::Failure shows. The dialog then
    // does not open.
    if (const int rc = Svc()->FaceGetLibInfo(id, lib)) {
        facepop::Failure(rc);
        return;
    }
    FaceLibDlg dlg(lib, this);
    dlg.exec();
}

void FaceLibList::on_btnDel_clicked()
{
    const qint64 id = CurrentId();
    if (id < 1) {
        facepop::Show(PopMsg::TYPE_INFO, tr("Please select a library."));
        return;
    }
    // The deletion goes ahead only when the confirmation box returns 1.
    if (MyMessagBox::ShowMsg(1, tr("Do you want to delete it?")) != 1)
        return;
    // The list is not reloaded here. It changes only when the removal comes back as a library
    // change event.
    if (const int rc = Svc()->FaceDeleteLib(id))
        facepop::Failure(rc);
}

#include "moc_face_lib_list.cpp"
