/*
 * Reads and reorders the caller's camera entry list in place. Cell texts come from the entry
 * itself, except the name, which is fetched from the group service by camera id on every Text
 * call.
 */
#include "group/camera_info_model_ex.h"

#include "service_manager.h"

CameraInfoModelEx::CameraInfoModelEx(QTableView* view, QList<CNetKBCameraInfo>* entries, QObject* parent)
    : KeyboardModelBase(view, parent)
    , m_entries(entries)
{
    // The header labels follow the order of the Column enum.
    SetHeaderLabels({ QStringLiteral("\u221A"), tr("Keyboard No."), tr("Name"), tr("Stream Type") });
    // Stream types 0 to 2 map to these names; any other value shows empty, since QMap::value
    // returns a default QString.
    m_streams.insert(0, tr("Main Stream"));
    m_streams.insert(1, tr("Sub Stream"));
    m_streams.insert(2, tr("Third Stream"));
}

int CameraInfoModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_entries->size();
}

int CameraInfoModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

int CameraInfoModelEx::NumberAt(int row) const
{
    return m_entries->at(row).number;
}

QVariant CameraInfoModelEx::Text(int row, int column) const
{
    const CNetKBCameraInfo& entry = m_entries->at(row);
    switch (column) {
    case ColNumber:
        return entry.number;
    case ColName: {
        CCameraBean camera;
        CServiceManager::GetInstance()->GroupGetCamera(entry.cameraId, camera);
        return QString::fromStdString(camera.name);
    }
    case ColStream:
        return m_streams.value(entry.streamType);
    default:
        return QVariant();
    }
}

bool CameraInfoModelEx::ApplyRowOrder(const QVector<int>& order)
{
    // Reorders the shared list itself, so the caller's list changes order too; it always reports
    // success.
    PermuteRows(*m_entries, order);
    return true;
}

#include "moc_camera_info_model_ex.cpp"
