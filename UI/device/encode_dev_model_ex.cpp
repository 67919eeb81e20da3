/*
 * Encoding device list model on top of DevListModelEx: it fixes eight columns and their titles,
 * turns each device's fields into display text, and toggles the checked set over the rows
 * currently visible.
 */
#include "device/encode_dev_model_ex.h"

#include "common/txt_err_code.h"
#include "svc_codes.h"

EncodeDevModelEx::EncodeDevModelEx(QTableView* view, QList<CDeviceBean>* list, QObject* parent)
    : DevListModelEx(view, list, parent)
{
    SetHeaderLabels({ QStringLiteral("\u221A"), tr("Name"), tr("IP Address"), tr("Status"), tr("Model"),
        tr("Device Configuration"), tr("Version Info"), tr("Operation") });
}

int EncodeDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

// Three online codes get their own text; any other value is shown as offline, with the reason
// TxtErrCode gives for that code.
QString EncodeDevModelEx::StatusText(int status)
{
    switch (status) {
    case DEVICE_STATUS_ONLINE:
        return tr("Online");
    case DEVICE_STATUS_ONLINE_SERVER_MODE:
        return tr("Online(server mode)");
    case DEVICE_STATUS_ONLINE_ALARM_BIND_FAILED:
        return tr("Online(bind alarm fail)");
    default:
        return tr("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrReason(status));
    }
}

QVariant EncodeDevModelEx::DisplayText(const CDeviceBean& dev, int column) const
{
    switch (column) {
    case ColName:
        return QString::fromStdString(dev.name);
    case ColAddress:
        return ShownAddress(dev);
    case ColStatus:
        return StatusText(dev.status);
    case ColModel:
        return QString::fromStdString(dev.model);
    case ColConfig:
        return QString::fromStdString(dev.configuration);
    case ColVersion:
        return QString::fromStdString(dev.version);
    // The check and operation columns get an invalid value here.
    default:
        return QVariant();
    }
}

void EncodeDevModelEx::ToggleCheckAll()
{
    const QList<qint64> visible = VisibleIds();
    // Example: with visible ids {1, 2} and {1, 3} checked, 2 is unchecked, so the set becomes {1,
    // 2} and the hidden 3 loses its check; with no visible rows nothing counts as unchecked and
    // the set is cleared.
    const bool someUnchecked
        = std::any_of(visible.begin(), visible.end(), [this](qint64 id) { return !m_checkedIds.contains(id); });
    if (someUnchecked)
        m_checkedIds = visible;
    else
        m_checkedIds.clear();
    Refresh();
}

#include "moc_encode_dev_model_ex.cpp"
