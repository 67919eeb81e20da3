/*
 * Shows the members of one page from a list the form passes in by pointer, so the table always
 * reflects the form's own list. Checks are stored as member ids rather than row numbers, so they
 * stay with their members when ApplyRowOrder reorders that list for sorting. Cell text comes
 * directly from each record, and the gender text comes from FaceLibForm.
 */
#include "face/face_lib_memeber_model.h"

#include "face/face_lib_form.h"
#include "face/face_lib_member_view_ex.h"

FaceLibMemeberModel::FaceLibMemeberModel(FaceLibMemberViewEx* view, QList<CFaceInfo>* members, QObject* parent)
    : ModelEx(view, parent)
    , m_members(members)
{
    SetHeaderLabels({ QStringLiteral("√"), tr("Name"), tr("Gender"), tr("Date of Birth"), tr("Native Place"),
        tr("ID No."), QString(), QString(), QString(), QString(), QString(), tr("Operation") });
}

int FaceLibMemeberModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : m_members->size();
}

int FaceLibMemeberModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant FaceLibMemeberModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_members->size())
        return QVariant();
    const CFaceInfo& m = m_members->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColCheck:
            return QString();
        case ColName:
            return QString::fromStdString(m.name);
        case ColGender:
            return FaceLibForm::GetGenderText(m.gender != 0);
        case ColBirth:
            return QString::fromStdString(m.birthDate);
        case ColPlace:
            // The parts are joined by single spaces even when a part is empty. For example, a
            // country and a city with no province produce two spaces between them.
            return QStringLiteral("%1 %2 %3")
                .arg(QString::fromStdString(m.country), QString::fromStdString(m.province),
                    QString::fromStdString(m.city));
        case ColIdNo:
            return QString::fromStdString(m.idNumber);
        default:
            // Columns 6 to 10 show custom attribute ids 1 to 5, so column 8 shows id 3. A member
            // without that id shows an empty cell.
            if (index.column() >= ColFirstCustom && index.column() < ColOperation) {
                const auto it = m.customValues.find(index.column() - ColFirstCustom + 1);
                if (it != m.customValues.end())
                    return QString::fromStdString(it->second);
            }
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        if (index.column() == ColCheck)
            return m_checked.contains(m.id) ? Qt::Checked : Qt::Unchecked;
        return ModelEx::data(index, role);
    case Qt::UserRole:
        return static_cast<qlonglong>(m.id);
    default:
        return ModelEx::data(index, role);
    }
}

bool FaceLibMemeberModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == ColCheck && index.row() < m_members->size()) {
        const qint64 id = m_members->at(index.row()).id;
        // Any state other than Unchecked counts as checked.
        if (value.toInt() == Qt::Unchecked)
            m_checked.removeOne(id);
        else
            m_checked.append(id);
        emit dataChanged(index, index);
    }
    return true;
}

void FaceLibMemeberModel::CheckAll()
{
    const int checked = m_checked.size();
    const int members = m_members->size();
    m_checked.clear();
    // Toggles by count. With 3 of 5 members checked, every row that is not hidden becomes checked.
    // With all 5 checked, the list is left empty.
    if (checked != members) {
        for (int row = 0; row < members; ++row) {
            if (!GetView() || !GetView()->isRowHidden(row))
                m_checked.append(m_members->at(row).id);
        }
    }
    Refresh();
}

bool FaceLibMemeberModel::ApplyRowOrder(const QVector<int>& order)
{
    // Reorders the shared list itself, so the form's m_members follows the sort.
    PermuteRows(*m_members, order);
    return true;
}

#include "moc_face_lib_memeber_model.cpp"
