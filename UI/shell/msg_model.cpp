/*
 * Table model that reads a message list it does not own, through a pointer, on every call, so it
 * holds no rows of its own. It has three columns (type, time, text); roles other than display are
 * passed on to ModelEx.
 */
#include "shell/msg_model.h"

#include "kit/pop_info.h"

MsgModel::MsgModel(QTableView* view, QList<PopMsg>* messages, QObject* parent)
    : ModelEx(view, parent)
    , m_pMessages(messages)
{
    SetCheckable(false);
    m_headers = QStringList { tr("Type"), tr("Time"), tr("Msg") };
}

int MsgModel::rowCount(const QModelIndex& parent) const
{
    // A child index or a null list gives no rows, which keeps the table flat.
    if (parent.isValid() || !m_pMessages)
        return 0;
    return m_pMessages->size();
}

int MsgModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COL_COUNT;
}

QVariant MsgModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against the list's current size because the list is read live rather than
    // copied.
    if (!index.isValid() || !m_pMessages || index.row() >= m_pMessages->size())
        return QVariant();
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const PopMsg& msg = m_pMessages->at(index.row());
    switch (index.column()) {
    case COL_TYPE:
        // Failures show as Alarm, types from TYPE_INFO through TYPE_TASK as Message, and any other
        // type leaves the cell empty.
        if (msg.nType == PopMsg::TYPE_FAILURE)
            return tr("Alarm");
        if (msg.nType >= PopMsg::TYPE_INFO && msg.nType <= PopMsg::TYPE_TASK)
            return tr("Message");
        return QString();
    case COL_TIME:
        return msg.strTime;
    case COL_MSG:
        return msg.strMsg;
    default:
        return QVariant();
    }
}

bool MsgModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Q_UNUSED(index);
    Q_UNUSED(value);
    Q_UNUSED(role);
    return true;
}

#include "moc_msg_model.cpp"
