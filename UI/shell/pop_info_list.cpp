/*
 * Keeps the messages that PopInfo reports as shown, newest first and at most kMaxMessages long,
 * and shows them in the table view through a MsgModel that is given the address of listMsg.
 * OnShowMsg and Clear change the list and then refresh the model.
 */
#include "shell/pop_info_list.h"

#include "shell/alarm_history_view_ex.h"
#include "shell/msg_model.h"
#include "ui_pop_info_list.h"

PopInfoList::PopInfoList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PopInfoList)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("FramePop"));
    m_pModel = new MsgModel(ui->tableView, &listMsg);
    ui->tableView->setModel(m_pModel);
    ui->tableView->setColumnWidth(MsgModel::COL_TYPE, 100);
    ui->tableView->setColumnWidth(MsgModel::COL_TIME, 100);
    ui->tableView->setColumnWidth(MsgModel::COL_MSG, 500);
    // Both live on the user-interface thread: direct delivery keeps the order.
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, &PopInfoList::OnShowMsg,
        Qt::DirectConnection);
}

PopInfoList::~PopInfoList()
{
    delete ui;
    delete m_pModel;
}

AlarmHistoryViewEx* PopInfoList::GetView() const
{
    return ui->tableView;
}

void PopInfoList::OnShowMsg(PopMsg& msg)
{
    listMsg.prepend(msg);
    // With 500 already kept, a new message makes 501, and the oldest one, at the end, is removed.
    while (listMsg.size() > kMaxMessages)
        listMsg.removeLast();
    m_pModel->Refresh();
}

void PopInfoList::Clear()
{
    listMsg.clear();
    m_pModel->Refresh();
}

#include "moc_pop_info_list.cpp"
