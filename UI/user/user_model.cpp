/*
 * Shows a list of accounts that lives outside the model as a three-column table: a tick, the user
 * name and the level text from UserInfo::GetUserLevelName. Ticks are stored by account id in
 * m_checkedIds, not by row, so they stay with each account when ModelEx's changePos signal swaps
 * two rows or ApplyRowOrder reorders the list.
 */
#include "user/user_model.h"

#include "user/user_info.h"

UserModel::UserModel(QTableView* view, QList<CUserBean>* users, QObject* parent)
    : ModelEx(view, parent)
    , m_users(users)
{
    m_headers << QStringLiteral("√") << tr("Username") << tr("User Level");
    connect(this, &ModelEx::changePos, this, &UserModel::OnChangePos);
}

int UserModel::rowCount(const QModelIndex& parent) const
{
    // A null list pointer gives zero rows, so data and setData turn down every index before they
    // touch the list.
    return parent.isValid() || !m_users ? 0 : m_users->size();
}

int UserModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant UserModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    const CUserBean& user = m_users->at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return QString();
        case 1:
            return QString::fromStdString(user.userName);
        case 2:
            return UserInfo::GetUserLevelName(user.userLevel);
        default:
            return QVariant();
        }
    }
    // The tick is looked up by user id, so a row that moves keeps its own tick.
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_checkedIds.contains(user.userId) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool UserModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const qlonglong id = m_users->at(index.row()).userId;
        // Unchecked removes the id; Checked appends it only when absent, so CheckedIds keeps tick
        // order with no duplicates. Any other value changes nothing but still emits dataChanged.
        if (value.toInt() == Qt::Unchecked)
            m_checkedIds.removeOne(id);
        else if (value.toInt() == Qt::Checked && !m_checkedIds.contains(id))
            m_checkedIds.append(id);
        emit dataChanged(index, index);
    }
    return true;
}

void UserModel::OnChangePos(int first, int second)
{
    // A position outside the list on either side leaves the list as it is.
    if (first >= 0 && second >= 0 && first < m_users->size() && second < m_users->size())
        m_users->swapItemsAt(first, second);
}

bool UserModel::ApplyRowOrder(const QVector<int>& order)
{
    PermuteRows(*m_users, order);
    return true;
}

#include "moc_user_model.cpp"
