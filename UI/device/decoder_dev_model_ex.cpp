/*
 * Shows the shared device list as the decoder table. The base model keeps the rows, checks and
 * hover row; this class names six columns and turns each record into the text of its cell. Type
 * and status texts are static, so other code can word a decoder the same way without a model.
 */
#include "device/decoder_dev_model_ex.h"

#include "common/txt_err_code.h"
#include "svc_codes.h"

DecoderDevModelEx::DecoderDevModelEx(QTableView* view, QList<CDeviceBean>* list, QObject* parent)
    : DevListModelEx(view, list, parent)
{
    // The check column's header shows a check mark, and the labels follow the Column order.
    SetHeaderLabels(
        { QStringLiteral("\u221A"), tr("Device Name"), tr("IP Address"), tr("Model"), tr("Type"), tr("Status") });
}

int DecoderDevModelEx::columnCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has columns, so no cell has children.
    return parent.isValid() ? 0 : ColCount;
}

QString DecoderDevModelEx::StatusText(int status)
{
    if (IsOnlineStatus(status))
        return tr("Online");
    // Any status that is not online is shown as offline, with the reason the error table gives for
    // that same code.
    return tr("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrReason(status));
}

QString DecoderDevModelEx::TypeText(const CDeviceBean& dev)
{
    // Only decoding devices get a type. Any other kind, or an unknown decoding type, shows an
    // empty cell.
    if (dev.category != DEVICE_KIND_DECODING)
        return QString();
    if (dev.type == DEVICE_TYPE_WALL_CDU)
        return QStringLiteral("CDU");
    if (dev.type == DEVICE_TYPE_WALL_ADU)
        return QStringLiteral("ADU");
    // Every decoding family gets a name, not only the wall controllers.
    if (dev.type == DEVICE_TYPE_DECODER || dev.type == DEVICE_TYPE_DECODER_8)
        return tr("Decoder");
    if (dev.type == DEVICE_TYPE_DECODING_CARD)
        return tr("Decoding Card");
    return QString();
}

QVariant DecoderDevModelEx::DisplayText(const CDeviceBean& dev, int column) const
{
    switch (column) {
    case ColName:
        return QString::fromStdString(dev.name);
    case ColAddress:
        return ShownAddress(dev);
    case ColModel:
        return QString::fromStdString(dev.model);
    case ColType:
        return TypeText(dev);
    case ColStatus:
        return StatusText(dev.status);
    default:
        return QVariant();
    }
}

void DecoderDevModelEx::ToggleCheckAll()
{
    // Stale checks go first, so a removed device cannot make the count look complete. With 3 rows
    // and 3 checks, one of them for a gone device, pruning leaves 2 and the click checks all
    // visible rows.
    PruneChecks();
    if (m_checkedIds.size() != m_pList->size())
        m_checkedIds = VisibleIds();
    else
        m_checkedIds.clear();
    Refresh();
}

#include "moc_decoder_dev_model_ex.cpp"
