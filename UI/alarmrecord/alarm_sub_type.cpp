/*
 * A picker dialog that keeps the chosen sub-type ids in m_chosen, which the right-hand table model
 * reads through a pointer. Every change to m_chosen refreshes the table and rebuilds the tree, and
 * the rebuild leaves the chosen ids out, so each sub-type shows on only one side. The tree's
 * search text is remembered and applied again after each rebuild. OK and Cancel only accept or
 * reject; the caller reads the result through GetSelectedSubTypes.
 */
#include "alarmrecord/alarm_sub_type.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "alarmrecord/alarm_sub_type_model.h"
#include "common/pinyin_manager.h"
#include "kit/pop_info.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "ui_alarm_sub_type.h"

namespace {

const int kGroupNode = TREE_NODE_ALARM_GROUP;
const int kSubTypeNode = TREE_NODE_ALARM_TYPE;

// The id is stored as an int; the pinyin is filled in for searching by name.
CTreeItemBean Node(qint64 id, const QString& name, int type)
{
    CTreeItemBean bean;
    bean.id = QVariant(static_cast<int>(id));
    bean.name = name;
    bean.nodeType = type;
    PinyinManager::GetInstance()->GetPinyin(name, bean.pinyin);
    return bean;
}

} // namespace

AlarmSubType::AlarmSubType(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AlarmSubType)
{
    ui->setupUi(this);
    // The style sheet's names; the by-name slots stay with the form's names.
    ui->btnAlarmType->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnAdd->setObjectName(QStringLiteral("btnStep1"));
    ui->btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    ui->btnDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AlarmSubType::on_FilterAlarm);
    connect(ui->oListSearch, &SearchEdit::input_changed, this, &AlarmSubType::on_FilterList);

    m_pTreeModel = new TreeModel(ui->oAlarmTypeTree, true, false, false, false, 0, this);
    ui->oAlarmTypeTree->setModel(m_pTreeModel);
    // Runs before the table model exists, with m_chosen still empty, so every named sub-type is
    // listed.
    RefreshTree();
    // The model keeps the address of m_chosen, which is why the destructor detaches and deletes
    // the model first.
    m_pTableModel = new AlarmSubTypeModel(ui->oAlarmList, &m_chosen, this);
    ui->oAlarmList->setModel(m_pTableModel);
    ui->oAlarmList->setColumnWidth(0, 20);
    ui->oAlarmList->setColumnWidth(1, 150);
    ui->oAlarmList->horizontalHeader()->setStretchLastSection(true);
    ui->label->setText(tr("Note: Up to %1 alarm sub types are allowed.").arg(kMaxSubTypes));
    connect(ui->oAlarmList->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AlarmSubType::onTableViewHeaderClicked);
}

AlarmSubType::~AlarmSubType()
{
    // The table's model reads the chosen list, which goes before the dialog
    // hides: a dialog destroyed while shown must not repaint from it.
    ui->oAlarmList->setModel(nullptr);
    delete m_pTableModel;
    delete ui;
}

void AlarmSubType::LoadTree()
{
    TreeItem group;
    group.icon = QStringLiteral(":/pic/widget/folder_expand.png");
    // Both groups carry the group node type, so GetCheckedIds asked for sub-type nodes never
    // returns them.
    group.bean = Node(0, tr("Alarm Control Panel"), kGroupNode);
    TreeItem* panel = m_pTreeModel->AddItem(group, nullptr);
    group.bean = Node(1, tr("Door Access Control"), kGroupNode);
    TreeItem* door = m_pTreeModel->AddItem(group, nullptr);
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    svc->AlarmGetSubTypeList(ids); // what comes back is shown, whatever the code
    for (long long id : ids) {
        // Chosen sub-types stay out of the tree.
        if (m_chosen.contains(id))
            continue;
        std::string name;
        // Sub-types without a name are left out.
        if (svc->AlarmGetSubTypeName(id, name) != SVC_OK)
            continue;
        TreeItem node;
        node.bean = Node(id, QString::fromStdString(name), kSubTypeNode);
        m_pTreeModel->AddItem(node, AlarmSubTypeModel::IsDoorSubType(id) ? door : panel);
    }
}

void AlarmSubType::RefreshTree()
{
    m_pTreeModel->BeginRefresh(false);
    LoadTree();
    m_pTreeModel->EndRefresh(true, false);
    // The rebuilt tree gets the remembered search text again.
    if (!m_treeFilter.isEmpty())
        m_pTreeModel->SetFilter(m_treeFilter);
}

void AlarmSubType::SetSelectedSubTypes(const QList<qint64>& ids)
{
    m_chosen = ids;
    m_pTableModel->Refresh();
    RefreshTree();
}

void AlarmSubType::GetSelectedSubTypes(QList<qint64>& ids) const
{
    ids = m_chosen;
}

void AlarmSubType::on_btnAdd_clicked()
{
    const QString limit = tr("The number of selected alarm sub types reached the upper limit.");
    // Checked before the ticks: with 16 chosen, the limit message shows even when nothing is
    // ticked.
    if (m_chosen.size() >= kMaxSubTypes) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, limit));
        return;
    }
    QList<qint64> ticked;
    m_pTreeModel->GetCheckedIds(ticked, kSubTypeNode, true, false);
    if (ticked.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Please select at least one item.")));
        return;
    }
    // Example: with 14 chosen and 3 ticked, two are added, the limit message shows and the third
    // is dropped.
    for (qint64 id : ticked) {
        if (m_chosen.size() >= kMaxSubTypes) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, limit));
            break;
        }
        m_chosen.append(id);
    }
    m_pTableModel->Refresh();
    // The rebuild takes the added sub-types out of the tree.
    RefreshTree();
}

void AlarmSubType::on_btnDel_clicked()
{
    if (m_pTableModel->checkedIds.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Please select at least one item.")));
        return;
    }
    for (qint64 id : m_pTableModel->checkedIds)
        m_chosen.removeOne(id);
    // The ticks are cleared because their rows are gone.
    m_pTableModel->checkedIds.clear();
    m_pTableModel->Refresh();
    RefreshTree();
}

void AlarmSubType::on_FilterAlarm(const QString& text)
{
    m_pTreeModel->SetFilter(text);
    // Kept so RefreshTree can apply it again.
    m_treeFilter = text;
}

void AlarmSubType::on_FilterList(const QString& text)
{
    m_pTableModel->FilterRows(text);
}

void AlarmSubType::onTableViewHeaderClicked(int column)
{
    // Only the tick column's header toggles the ticks.
    if (column == 0)
        m_pTableModel->CheckAll();
}

void AlarmSubType::on_btnOK_clicked()
{
    accept();
}

void AlarmSubType::on_btnCancel_clicked()
{
    reject();
}

#include "moc_alarm_sub_type.cpp"
