/*
 * Table model over its own copy of the person list, with ticks kept in m_checkedIds by person id
 * rather than by row. data() reads the ticks for column 0's check state, and setData,
 * ToggleCheckAll, ApplyFilter and PruneCheckedIds write them. Filtering and sorting are left to
 * the ModelEx base through FilterRows, Refresh and ApplyRowOrder, which reorders m_persons in
 * place. Qt::UserRole returns a row's person id, which the person view reads.
 */
#include "access/acs_person_model_ex.h"

#include <algorithm>

#include "access/accessctrl_peopleform.h"

namespace {

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

AcsPersonModelEx::AcsPersonModelEx(QTableView* view, const QList<CAcsPerson>& persons, QObject* parent)
    : ModelEx(view, parent)
    , m_pView(view)
    , m_persons(persons)
{
    // Eight labels, matching columnCount and the columns handled in data().
    SetHeaderLabels({ QStringLiteral("\u221A"), tr("Name"), tr("Gender"), tr("ID Number"), tr("Phone Number"),
        tr("Company"), tr("Department"), tr("Remarks") });
}

void AcsPersonModelEx::SetPersonList(const QList<CAcsPerson>& persons)
{
    m_persons = persons;
    Refresh();
}

void AcsPersonModelEx::ApplyFilter(const QString& keyword)
{
    // After FilterRows hides rows, the ticks on hidden rows are dropped so that no hidden person
    // stays ticked.
    FilterRows(keyword);
    if (!m_pView)
        return;
    m_pView->clearSelection();
    for (int row = 0; row < m_persons.size(); ++row) {
        if (m_pView->isRowHidden(row))
            m_checkedIds.removeOne(m_persons[row].lPersonId);
    }
}

// Every shown row ticked (hidden ones count neither way): the ticks go, so
// that the header also clears them while a keyword hides rows.
void AcsPersonModelEx::ToggleCheckAll()
{
    QList<COMMON_ID> shown;
    for (int row = 0; row < m_persons.size(); ++row) {
        // Without a view, every row counts as shown.
        if (!m_pView || !m_pView->isRowHidden(row))
            shown.append(m_persons[row].lPersonId);
    }
    // If shown ids are {3,5} and only 3 is ticked, the ticks become {3,5}; if both are ticked, the
    // ticks are cleared. An empty shown list leaves no ticks.
    const bool allTicked = !shown.isEmpty()
        && std::all_of(shown.begin(), shown.end(), [this](COMMON_ID id) { return m_checkedIds.contains(id); });
    m_checkedIds = allTicked ? QList<COMMON_ID>() : shown;
    Refresh();
}

void AcsPersonModelEx::PruneCheckedIds(const QSet<COMMON_ID>& existing)
{
    // Walks backwards so that removeAt does not shift entries not yet checked.
    for (int i = m_checkedIds.size() - 1; i >= 0; --i) {
        if (!existing.contains(m_checkedIds[i]))
            m_checkedIds.removeAt(i);
    }
}

int AcsPersonModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_persons.size();
}

int AcsPersonModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 8;
}

QVariant AcsPersonModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_persons.size())
        return QVariant();
    const CAcsPerson& p = m_persons[index.row()];
    // The id is returned as qlonglong; AcsPersonViewEx reads it back with toLongLong.
    if (role == Qt::UserRole)
        return static_cast<qlonglong>(p.lPersonId);
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_checkedIds.contains(p.lPersonId) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            // Column 0 carries only the check box, with no text.
            return QString();
        case 1:
            return Utf8(p.strName);
        case 2:
            return AccessCtrlPersonForm::GetGenderText(p.nGender);
        case 3:
            return Utf8(p.strIdNumber);
        case 4:
            return Utf8(p.strPhone);
        case 5:
            return Utf8(p.strCompany);
        case 6:
            return Utf8(p.strDepartment);
        case 7:
            return Utf8(p.strRemarks);
        default:
            return QVariant();
        }
    }
    return ModelEx::data(index, role);
}

bool AcsPersonModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_persons.size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const COMMON_ID id = m_persons[index.row()].lPersonId;
        // Unchecked removes the id and Checked adds it once; any other value, or a state already
        // held, returns true without a signal.
        if (value.toInt() == Qt::Unchecked)
            m_checkedIds.removeOne(id);
        else if (value.toInt() == Qt::Checked && !m_checkedIds.contains(id))
            m_checkedIds.append(id);
        else
            return true;
        // Only the one changed cell is reported.
        emit dataChanged(index, index);
    }
    return true;
}

bool AcsPersonModelEx::ApplyRowOrder(const QVector<int>& order)
{
    // Reorders m_persons to follow the order the base class computed.
    PermuteRows(m_persons, order);
    return true;
}

#include "moc_acs_person_model_ex.cpp"
