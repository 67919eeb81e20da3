/*
 * Gives each keyboard table a check column whose state is kept as a list of keyboard numbers, not
 * row positions, so checks survive sorting and reloads. Subclasses supply NumberAt and Text. data
 * answers the check role from that list and the display role from Text, setData edits the list,
 * and CheckAll rebuilds it through GroupWidgets::CheckAllIds.
 */
#include "group/keyboard_model_base.h"

#include "group/group_widgets.h"

KeyboardModelBase::KeyboardModelBase(QTableView* view, QObject* parent)
    : ModelEx(view, parent)
{
}

void KeyboardModelBase::CheckAll()
{
    QTableView* view = GetView();
    // Rows the view hides are not counted. Without a view, no row counts as hidden.
    m_checked = GroupWidgets::CheckAllIds<int>(
        m_checked, rowCount(), [this](int r) { return NumberAt(r); },
        [view](int r) { return view && view->isRowHidden(r); });
    Refresh();
}

QVariant KeyboardModelBase::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_checked.contains(NumberAt(index.row())) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole)
        return index.column() == 0 ? QVariant(QString()) : Text(index.row(), index.column());
    return ModelEx::data(index, role);
}

bool KeyboardModelBase::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const int number = NumberAt(index.row());
        if (value.toInt() == Qt::Unchecked) {
            // removeAll drops every copy of the number.
            m_checked.removeAll(number);
            emit dataChanged(index, index, { role });
        } else if (value.toInt() == Qt::Checked) {
            m_checked.append(number);
            emit dataChanged(index, index, { role });
        }
    }
    return true;
}

#include "moc_keyboard_model_base.cpp"
