/*
 * Reads alarm rows straight from a list owned elsewhere, through a pointer, so the view shows that
 * list as it stands; the model keeps no copy.
 */
#include "face/face_black_alarm_record_model.h"

FaceBlackAlarmRecordModel::FaceBlackAlarmRecordModel(
    QTableView* view, const QList<CFaceBalckAlarmInfo>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
{
    SetCheckable(false);
    SetHeaderLabels({ tr("Alarm Time"), tr("Name"), tr("ID No."), tr("Similarity"), tr("Alarm Source") });
}

int FaceBlackAlarmRecordModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : m_rows->size();
}

int FaceBlackAlarmRecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant FaceBlackAlarmRecordModel::data(const QModelIndex& index, int role) const
{
    // Rows past the list's end give an empty value rather than reading out of range.
    if (!index.isValid() || index.row() >= m_rows->size())
        return QVariant();
    const CFaceBalckAlarmInfo& r = m_rows->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return QString::fromStdString(r.timeText);
        case 1:
            return QString::fromStdString(r.name);
        case 2:
            return QString::fromStdString(r.idNumber);
        case 3:
            // Similarity is cast to unsigned and shown as a whole percent, e.g. a similarity of 87
            // shows as "87%".
            return QStringLiteral("%1%").arg(static_cast<unsigned int>(r.similarity));
        case 4:
            return QString::fromStdString(r.cameraName);
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    // UserRole carries the alarm id for callers that look the record up.
    case Qt::UserRole:
        return static_cast<qlonglong>(r.id);
    default:
        return ModelEx::data(index, role);
    }
}

#include "moc_face_black_alarm_record_model.cpp"
