/*
 * Serves each row's time text and camera name, centred, without check boxes, and gives the record
 * id under Qt::UserRole.
 */
#include "face/face_white_alarm_record_model.h"

FaceWhiteAlarmRecordModel::FaceWhiteAlarmRecordModel(
    QTableView* view, const QList<CFaceWhiteAlarmInfo>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
{
    SetCheckable(false);
    SetHeaderLabels({ tr("Alarm Time"), tr("Alarm Source") });
}

int FaceWhiteAlarmRecordModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->size();
}

int FaceWhiteAlarmRecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FaceWhiteAlarmRecordModel::data(const QModelIndex& index, int role) const
{
    // A row at or past the list's end gives an empty value rather than reading out of range.
    if (!index.isValid() || index.row() >= m_rows->size())
        return QVariant();
    const CFaceWhiteAlarmInfo& r = m_rows->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0)
            return QString::fromStdString(r.timeText);
        if (index.column() == 1)
            return QString::fromStdString(r.cameraName);
        return QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::UserRole:
        // The id goes out as qlonglong, so it fits a QVariant whatever the id's own integer type.
        return static_cast<qlonglong>(r.id);
    default:
        return ModelEx::data(index, role);
    }
}

#include "moc_face_white_alarm_record_model.cpp"
