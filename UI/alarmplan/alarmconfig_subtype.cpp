/*
 * Lists the alarm sub-types of one group in a checkable, filterable tree and ticks the ones the
 * group holds now. LoadSubTypes runs from the constructor: it fills the tree, records the shown
 * ids in m_shownIds and notes any failed group read in m_loadError. OK reads both groups again and
 * rebuilds this group's list. The new list is the ticked ids plus any held id the tree never
 * showed. Both lists are then written in one call. A failed load blocks OK, so a partial view is
 * never stored.
 */
#include "alarmplan/alarmconfig_subtype.h"

#include <list>
#include <string>

#include "alarmrecord/alarm_sub_type_model.h"
#include "common/pinyin_manager.h"
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "kit/search_edit.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "records_alarm.h"
#include "service_manager.h"
#include "ui_alarmconfig_subtype.h"

AlarmConfigSubType::AlarmConfigSubType(bool alarmPanel, QWidget* parent)
    : DialogEx(parent)
    , m_bAlarmPanel(alarmPanel)
    , ui(new Ui::AlarmConfigSubType)
    , m_pModel(nullptr)
{
    ui->setupUi(this);
    setWindowTitle(tr("Add Alarm Type"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    SetMaxEnabled(false);

    m_pModel = new TreeModel(ui->oAlarmTypeTree, true, false, false, false, 0);
    ui->oAlarmTypeTree->setModel(m_pModel);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AlarmConfigSubType::on_FilterAlarm);
    // Loading in the constructor means any read failure pops up before the dialog is shown.
    LoadSubTypes();
}

AlarmConfigSubType::~AlarmConfigSubType()
{
    delete ui;
    delete m_pModel;
}

void AlarmConfigSubType::ShowError(int code) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

void AlarmConfigSubType::LoadSubTypes()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    // A failed list read leaves ids empty, so the tree is refreshed to nothing, and OK is blocked
    // by m_loadError.
    if (const int rc = svc->AlarmGetSubTypeList(ids)) {
        m_loadError = rc;
        ShowError(rc);
    }
    m_shownIds.clear();
    m_pModel->BeginRefresh(false);
    int nameError = 0;
    for (const long long id : ids) {
        // The tree keeps the other kind: for the panel group (true) door sub-types are skipped,
        // for the door group (false) every non-door one is.
        if (AlarmSubTypeModel::IsDoorSubType(id) == m_bAlarmPanel)
            continue;
        std::string name;
        if (const int rc = svc->AlarmGetSubTypeName(id, name)) {
            // Some sub-types have no name at all; anything else is a failed read.
            if (rc != SVC_ERR_NOT_FOUND)
                nameError = rc;
            continue;
        }
        TreeItem node;
        node.bean.id = QVariant(static_cast<qlonglong>(id));
        node.bean.name = QString::fromStdString(name);
        node.bean.status = 0;
        node.bean.nodeType = TREE_NODE_ALARM_TYPE;
        PinyinManager::GetInstance()->GetPinyin(node.bean.name, node.bean.pinyin);
        m_pModel->AddItem(node, nullptr);
        m_shownIds.insert(id);
    }
    m_pModel->EndRefresh(true, false);
    if (nameError)
        ShowError(nameError);

    std::list<long long> chosen;
    if (const int rc = svc->GetAlarmType(m_bAlarmPanel ? ALARM_GROUP_ALARM_PANEL : ALARM_GROUP_DOOR, chosen)) {
        m_loadError = rc;
        ShowError(rc);
        return;
    }
    // Ids are reached only after a successful read; on failure the tree shows no ticks and OK
    // refuses.
    m_pModel->SetCheckedIds(QList<qint64>(chosen.begin(), chosen.end()), TREE_NODE_ALARM_TYPE);
}

void AlarmConfigSubType::on_btnOK_clicked()
{
    // Without what the group holds now, the ticks are no choice to store.
    if (m_loadError) {
        ShowError(m_loadError);
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> panel;
    std::list<long long> door;
    // Aliases pick which list is edited: with m_bAlarmPanel true, own is panel and other is door.
    std::list<long long>& own = m_bAlarmPanel ? panel : door;
    std::list<long long>& other = m_bAlarmPanel ? door : panel;
    // The other group goes back as it is, so it must be read, not assumed empty.
    if (const int rc = svc->GetAlarmType(m_bAlarmPanel ? ALARM_GROUP_DOOR : ALARM_GROUP_ALARM_PANEL, other)) {
        ShowError(rc);
        return;
    }
    if (const int rc = svc->GetAlarmType(m_bAlarmPanel ? ALARM_GROUP_ALARM_PANEL : ALARM_GROUP_DOOR, own)) {
        ShowError(rc);
        return;
    }
    QList<qint64> ticked;
    m_pModel->GetCheckedIds(ticked, TREE_NODE_ALARM_TYPE, true, true);
    std::list<long long> chosen(ticked.begin(), ticked.end());
    // Sub-types the tree could not show stay in the group.
    for (const long long id : own) {
        if (!m_shownIds.contains(id))
            chosen.push_back(id);
    }
    // After the swap, own (and so panel or door) holds the new choice, ready to pass with the
    // untouched other list.
    own.swap(chosen);
    if (const int rc = svc->InitAlarmSubType(panel, door)) {
        ShowError(rc);
        return;
    }
    accept();
}

void AlarmConfigSubType::on_btnCancel_clicked()
{
    reject();
}

void AlarmConfigSubType::on_FilterAlarm(const QString& text)
{
    m_pModel->SetFilter(text);
}

#include "moc_alarmconfig_subtype.cpp"
