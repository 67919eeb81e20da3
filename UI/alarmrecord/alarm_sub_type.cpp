#include "alarmrecord/alarm_sub_type.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "alarmrecord/alarm_sub_type_model.h"
#include "common/pinyin_manager.h"
#include "kit/pop_info.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"

namespace {

const int kGroupNode = TREE_NODE_ALARM_GROUP;
const int kSubTypeNode = TREE_NODE_ALARM_TYPE;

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
{
    setObjectName(QStringLiteral("AlarmSubType"));
    setWindowTitle(tr("Alarm Sub Type"));
    resize(725, 616);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->setContentsMargins(14, 44, 14, 14);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMinimumSize(300, 477);
    auto* treeColumn = new QVBoxLayout(frame);
    treeColumn->setSpacing(0);
    treeColumn->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QPushButton(tr("Alarm Sub Type"), frame);
    heading->setObjectName(QStringLiteral("PanelCtrl"));
    auto* treeSearch = new SearchEdit(frame);
    treeSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pTree = new TreeViewEx(frame);
    m_pTree->setObjectName(QStringLiteral("oAlarmTypeTree"));
    m_pTree->setMinimumWidth(220);
    treeColumn->addWidget(heading);
    treeColumn->addWidget(treeSearch);
    treeColumn->addWidget(m_pTree, 1);
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(10, 0, 10, 0);
    auto* addBtn = new QPushButton(this);
    addBtn->setObjectName(QStringLiteral("btnStep1"));
    addBtn->setFixedWidth(60);
    addBtn->setIconSize(QSize(60, 24));
    addBtn->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    buttons->addStretch();
    buttons->addWidget(addBtn);
    buttons->addStretch();
    auto* tableColumn = new QVBoxLayout;
    tableColumn->setSpacing(10);
    auto* tableTools = new QHBoxLayout;
    auto* delBtn = new QPushButton(this);
    delBtn->setObjectName(QStringLiteral("IconToolBtn_Del"));
    auto* listSearch = new SearchEdit(this);
    listSearch->setObjectName(QStringLiteral("oListSearch"));
    tableTools->addWidget(delBtn);
    tableTools->addStretch();
    tableTools->addWidget(listSearch);
    m_pTable = new TableViewEx(this);
    m_pTable->setObjectName(QStringLiteral("oAlarmList"));
    tableColumn->addLayout(tableTools);
    tableColumn->addWidget(m_pTable, 1);
    row->addWidget(frame);
    row->addLayout(buttons);
    row->addLayout(tableColumn, 1);
    layout->addLayout(row, 1);
    auto* note = new QLabel(tr("Note: Up to %1 alarm sub types are allowed.").arg(kMaxSubTypes), this);
    note->setObjectName(QStringLiteral("label"));
    layout->addWidget(note);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);

    connect(treeSearch, &SearchEdit::input_changed, this, &AlarmSubType::on_FilterAlarm);
    connect(listSearch, &SearchEdit::input_changed, this, &AlarmSubType::on_FilterList);
    connect(addBtn, &QPushButton::clicked, this, &AlarmSubType::on_btnAdd_clicked);
    connect(delBtn, &QPushButton::clicked, this, &AlarmSubType::on_btnDel_clicked);
    connect(ok, &QPushButton::clicked, this, &AlarmSubType::on_btnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &AlarmSubType::on_btnCancel_clicked);

    m_pTreeModel = new TreeModel(m_pTree, true, false, false, false, 0, this);
    m_pTree->setModel(m_pTreeModel);
    RefreshTree();
    m_pTableModel = new AlarmSubTypeModel(m_pTable, &m_chosen, this);
    m_pTable->setModel(m_pTableModel);
    m_pTable->setColumnWidth(0, 20);
    m_pTable->setColumnWidth(1, 150);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &AlarmSubType::onTableViewHeaderClicked);
}

void AlarmSubType::LoadTree()
{
    TreeItem group;
    group.icon = QStringLiteral(":/pic/widget/folder_expand.png");
    group.bean = Node(0, tr("Alarm Control Panel"), kGroupNode);
    TreeItem* panel = m_pTreeModel->AddItem(group, nullptr);
    group.bean = Node(1, tr("Door Access Control"), kGroupNode);
    TreeItem* door = m_pTreeModel->AddItem(group, nullptr);
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    svc->AlarmGetSubTypeList(ids); // what comes back is shown, whatever the code
    for (long long id : ids) {
        if (m_chosen.contains(id))
            continue;
        std::string name;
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
    for (qint64 id : ticked) {
        if (m_chosen.size() >= kMaxSubTypes) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, limit));
            break;
        }
        m_chosen.append(id);
    }
    m_pTableModel->Refresh();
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
    m_pTableModel->checkedIds.clear();
    m_pTableModel->Refresh();
    RefreshTree();
}

void AlarmSubType::on_FilterAlarm(const QString& text)
{
    m_pTreeModel->SetFilter(text);
    m_treeFilter = text;
}

void AlarmSubType::on_FilterList(const QString& text)
{
    m_pTableModel->FilterRows(text);
}

void AlarmSubType::onTableViewHeaderClicked(int column)
{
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
