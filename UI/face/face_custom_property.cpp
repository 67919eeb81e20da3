/*
 * Lists custom properties as a flat tree, each row with an edit button and an enable or disable
 * button chosen by the property's current state. Button clicks re-read the property from the
 * service before acting; nothing edits the tree directly, which instead reloads when the service
 * reports a property change, queued onto this object's thread.
 */
#include "face/face_custom_property.h"

#include <QCursor>
#include <QToolTip>

#include "face/face_custom_property_dlg.h"
#include "face/face_popups.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "service_manager.h"
#include "ui_face_custom_property.h"

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

FaceCustomProperty::FaceCustomProperty(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceCustomProperty)
{
    ui->setupUi(this);
    m_pModel = new TreeModel(ui->treeView, false, false, false, true, 0, nullptr);
    ui->treeView->setModel(m_pModel);
    LoadTree();
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &FaceCustomProperty::OnPushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &FaceCustomProperty::OnMouseOverTreeButton);
    connect(this, &FaceCustomProperty::report_event, this, &FaceCustomProperty::OnReportEvent, Qt::QueuedConnection);
    // Attached after the first load so an event cannot arrive before the model holds rows.
    Svc()->AttachServiceEvent(this, EVENT_GROUP_FACE_LIB);
}

FaceCustomProperty::~FaceCustomProperty()
{
    Svc()->DetachServiceEvent(this, EVENT_GROUP_FACE_LIB);
    // The view is detached before the model is deleted so it never holds a dangling model.
    ui->treeView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

void FaceCustomProperty::Refresh()
{
    LoadTree();
}

void FaceCustomProperty::LoadTree()
{
    // The tree is rebuilt from scratch; Reset after adding makes the view pick up the whole new
    // set.
    m_pModel->Clear(false);
    std::list<CCustomProperty> properties;
    // The return code is not checked; a failed read shows whatever list came back.
    Svc()->GetAllCustomProperty(properties);
    for (const CCustomProperty& p : properties) {
        TreeItem node;
        CTreeItemBean bean;
        bean.id = QVariant(static_cast<qlonglong>(p.id));
        bean.name = QString::fromStdString(p.name);
        node.SetBean(bean);
        // An enabled property offers Disable, a disabled one Enable; the hover icons follow the
        // same order as the buttons.
        if (p.enabled != 0) {
            node.SetButtons({ { BtnEdit, QStringLiteral(":/pic/button/edit_normal.png") },
                { BtnDisable, QStringLiteral(":/pic/button/disable_normal.png") } });
            node.SetHoverIcons(
                { QStringLiteral(":/pic/button/edit_active.png"), QStringLiteral(":/pic/button/disable_active.png") });
        } else {
            node.SetButtons({ { BtnEdit, QStringLiteral(":/pic/button/edit_normal.png") },
                { BtnEnable, QStringLiteral(":/pic/button/enable_normal.png") } });
            node.SetHoverIcons(
                { QStringLiteral(":/pic/button/edit_active.png"), QStringLiteral(":/pic/button/enable_active.png") });
        }
        m_pModel->AddItem(node, nullptr);
    }
    m_pModel->Reset();
}

void FaceCustomProperty::OnServiceEvent(CEventBean* event)
{
    if (event->type == EVENT_FACE_PROPERTY_CHANGED)
        emit report_event(*event);
}

void FaceCustomProperty::OnReportEvent(const CEventBean& event)
{
    Q_UNUSED(event);
    LoadTree();
}

void FaceCustomProperty::OnPushTreeItemButton(long buttonId, QModelIndex& index)
{
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item)
        return;
    CCustomProperty property;
    // The property is fetched fresh so the edit dialog and the state change start from stored
    // values, not from the tree's copy.
    if (const int rc = Svc()->FaceGetPropertyInfo(item->bean.Id64(), property)) {
        facepop::Failure(rc);
        return;
    }
    if (buttonId == BtnEdit) {
        FaceCustomPropertyDlg dlg(property, this);
        dlg.exec();
    } else if (buttonId == BtnEnable || buttonId == BtnDisable) {
        // The target state comes from which button was pressed, not from toggling, so a stale tree
        // cannot flip it the wrong way.
        property.enabled = buttonId == BtnEnable ? 1 : 0;
        if (const int rc = Svc()->FaceEditProperty(property))
            facepop::Failure(rc);
    }
}

void FaceCustomProperty::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == BtnEdit)
        QToolTip::showText(QCursor::pos(), tr("Edit"));
    else if (buttonId == BtnEnable)
        QToolTip::showText(QCursor::pos(), tr("Enable"));
    else if (buttonId == BtnDisable)
        QToolTip::showText(QCursor::pos(), tr("Disable"));
}

#include "moc_face_custom_property.cpp"
