/*
 * A read-only table over a list of alarm records that lives outside the model, with ten columns.
 * data maps each column to a record field through the vehicledisplay helpers and VehicleForm's
 * text functions. Column 0 gives the raw plate picture bytes, which the delegate draws; every cell
 * is centred, and Qt::UserRole carries the record id. Rows are read straight from m_rows on each
 * call, so nothing is cached here.
 */
#include "vehicle/vehicle_alarm_record_model.h"

#include "vehicle/vehicle_display.h"
#include "vehicle/vehicle_form.h"

VehicleAlarmRecordModel::VehicleAlarmRecordModel(
    QTableView* view, const QList<CVehicleRecordLogInfo>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
{
    // No check boxes: the rows are read-only alarms.
    SetCheckable(false);
    SetHeaderLabels({ tr("Plate Image"), tr("Plate No."), tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"),
        tr("Vehicle Color"), tr("Camera Name"), tr("Snapshot Time"), tr("Cause"), tr("Speed") });
}

int VehicleAlarmRecordModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->size();
}

int VehicleAlarmRecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant VehicleAlarmRecordModel::data(const QModelIndex& index, int role) const
{
    // A row past the end gives an empty variant; a column past 9 reaches the default case of the
    // display switch.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_rows->size())
        return QVariant();
    const CVehicleRecordLogInfo& r = m_rows->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0: return r.baPlatePic;
        case 1: return vehicledisplay::Utf8(r.strPlateNum);
        case 2: return VehicleForm::PlateColorText(r.nPlateColor);
        case 3: return VehicleForm::PlateTypeText(r.nPlateType);
        case 4: return VehicleForm::VehicleTypeText(r.nVehicleType);
        case 5: return VehicleForm::VehicleColorText(r.nVehicleColor);
        case 6: return vehicledisplay::Utf8(r.strChnName);
        case 7: return vehicledisplay::TimeText(r);
        case 8: return VehicleForm::CauseText(r.nConReason);
        case 9: return vehicledisplay::SpeedText(r);
        default: return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::UserRole:
        return static_cast<qlonglong>(r.ulRecordId); // the whole 64-bit id
    default:
        // Roles not handled above, check state among them, fall through to ModelEx.
        return ModelEx::data(index, role);
    }
}

#include "moc_vehicle_alarm_record_model.cpp"
