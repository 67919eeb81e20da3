/*
 * Turns service device lists into CloudRow lists and shows them in four table models.
 * CloudModelBase holds what they share: a pointer to a row list kept by the page, check-box column
 * 0 backed by the checked device ids, a text colour for the online state, and the row-order hook.
 * Each subclass only maps its own columns to texts in Text. The two management models also filter
 * their rows on the status column.
 */
#include "cloud/cloud_models.h"

#include <QColor>

#include "common/txt_err_code.h"
#include "group/group_widgets.h"
#include "service_manager.h"

QList<CloudRow> CloudRows(const std::list<CDeviceBean>& devices, bool shared)
{
    QList<CloudRow> rows;
    rows.reserve(static_cast<int>(devices.size()));
    for (const CDeviceBean& dev : devices) {
        CloudRow row;
        row.dev = dev;
        // Own-device rows leave share as default-constructed; only shared lists fill it.
        if (shared) {
            row.share.devName = dev.name;
            row.share.devText = dev.devText;
            row.share.user = dev.owner;
            row.share.validUntil = dev.validUntil;
        }
        rows.append(row);
    }
    return rows;
}

CloudModelBase::CloudModelBase(QTableView* view, QList<CloudRow>* rows, const QStringList& headers, int ipColumn,
    bool byOnlineFlag, QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
    , m_byOnlineFlag(byOnlineFlag)
{
    // The check column is put first, so Text column n shows headers[n-1]. CloudDevModelEx thus has
    // 8 columns, with "Operation" at 7, its ColOperate.
    SetHeaderLabels(QStringList { QStringLiteral("\u221A") } + headers);
    SetIpColumn(ipColumn);
}

void CloudModelBase::CheckAllRows()
{
    QTableView* view = GetView();
    // Rows that the view's filter hides are left unchecked; without a view, no row counts as
    // hidden. Refresh then repaints the check boxes.
    m_checked = GroupWidgets::CheckAllIds<qint64>(
        m_checked, m_rows->size(), [this](int r) { return m_rows->at(r).dev.id; },
        [view](int r) { return view && view->isRowHidden(r); });
    Refresh();
}

int CloudModelBase::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children. columnCount includes the check column.
    return parent.isValid() ? 0 : m_rows->size();
}

int CloudModelBase::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QString CloudModelBase::StatusText(int status)
{
    // The three online codes get their own text; any other status shows as offline with the reason
    // for that error code.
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

QString CloudModelBase::YesNo(int flag) const
{
    return flag ? tr("Yes") : tr("No");
}

QString CloudModelBase::OnlineText(int flag) const
{
    return flag ? tr("Online") : tr("Offline");
}

QString CloudModelBase::Alias(qint64 id)
{
    return QString::fromStdString(CServiceManager::GetInstance()->MyCloudGetAlias(id));
}

QString CloudModelBase::Time(int seconds)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString(seconds));
}

QVariant CloudModelBase::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows->size())
        return QVariant();
    const CloudRow& row = m_rows->at(index.row());
    // Column 0 shows no text, only its check box.
    if (role == Qt::DisplayRole)
        return index.column() == 0 ? QVariant(QString()) : Text(row, index.column());
    if (role == Qt::ForegroundRole) {
        // The upper tables (byOnlineFlag false) judge the online state by status, the management
        // tables by the online field. Offline rows get grey text.
        const bool online = m_byOnlineFlag ? row.dev.online != 0 : IsOnlineStatus(row.dev.status);
        return online ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x93, 0x9F, 0xB1);
    }
    // Checks are kept by device id, so they follow a device when rows are reordered or reloaded
    // with the same id.
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_checked.contains(row.dev.id) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool CloudModelBase::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const qint64 id = m_rows->at(index.row()).dev.id;
        // Only Checked and Unchecked change the list. Every valid row returns true, whatever the
        // role or value.
        if (value.toInt() == Qt::Unchecked) {
            m_checked.removeOne(id);
            emit dataChanged(index, index);
        } else if (value.toInt() == Qt::Checked) {
            m_checked.append(id);
            emit dataChanged(index, index);
        }
    }
    return true;
}

bool CloudModelBase::ApplyRowOrder(const QVector<int>& order)
{
    // The row list itself is permuted, and the page shares it. The ids in m_checked need no
    // change.
    PermuteRows(*m_rows, order);
    return true;
}

CloudDevModelEx::CloudDevModelEx(QTableView* view, QList<CloudRow>* rows, QObject* parent)
    : CloudModelBase(view, rows,
        { tr("Cloud Name"), tr("Local Name"), tr("Model"), tr("Device Configuration"), tr("IP Address"), tr("Status"),
            tr("Operation") },
        5, false, parent)
{
}

QVariant CloudDevModelEx::Text(const CloudRow& row, int column) const
{
    const CDeviceBean& d = row.dev;
    switch (column) {
    case 1:
        return QString::fromStdString(d.name);
    case 2:
        // The local name is fetched from the service each time this cell is asked for.
        return Alias(d.id);
    case 3:
        return QString::fromStdString(d.model);
    case 4:
        return QString::fromStdString(d.configuration);
    case 5:
        return QString::fromStdString(d.ip);
    case 6:
        // An own device that does not support the request reports a time-out.
        return StatusText(d.status == SVC_ERR_NOT_SUPPORTED ? SVC_ERR_REQUEST_TIMEOUT : d.status);
    default:
        // The operation column has no text; its delegate paints the buttons.
        return QVariant();
    }
}

CloudShareDevModelEx::CloudShareDevModelEx(QTableView* view, QList<CloudRow>* rows, QObject* parent)
    : CloudModelBase(view, rows,
        { tr("Device Name"), tr("Model"), tr("Device Configuration"), tr("IP Address"), tr("Status"), tr("Owner"),
            tr("Valid Until"), tr("Operation") },
        4, false, parent)
{
}

QVariant CloudShareDevModelEx::Text(const CloudRow& row, int column) const
{
    const CDeviceBean& d = row.dev;
    switch (column) {
    case 1:
        return QString::fromStdString(d.name);
    case 2:
        return QString::fromStdString(d.model);
    case 3:
        return QString::fromStdString(d.configuration);
    case 4:
        return QString::fromStdString(d.ip);
    case 5:
        return StatusText(d.status);
    case 6:
        return QString::fromStdString(row.share.user);
    case 7:
        // validUntil is passed as seconds to the local-time formatter.
        return Time(row.share.validUntil);
    default:
        return QVariant();
    }
}

void CloudManageModelBase::FilterRows(QString keyword)
{
    QTableView* view = GetView();
    if (!view)
        return;
    // The last column is the status column in both management tables: column 6 in the own-device
    // table and column 7 in the shared one.
    const int statusColumn = columnCount() - 1;
    for (int r = 0; r < rowCount(); ++r) {
        // A case-insensitive substring test. An empty keyword matches every row, and "Online" does
        // not match "Offline".
        const bool match = data(index(r, statusColumn), Qt::DisplayRole).toString().contains(keyword, Qt::CaseInsensitive);
        // Only rows whose hidden state changes are touched.
        if (view->isRowHidden(r) == match)
            view->setRowHidden(r, !match);
    }
    // The keyword is stored only when a view exists; without one the method returns first.
    StoreFilterKeyword(keyword);
}

CloudDevManageModelEx::CloudDevManageModelEx(QTableView* view, QList<CloudRow>* rows, QObject* parent)
    : CloudManageModelBase(view, rows,
        { tr("Added"), tr("Cloud Name"), tr("Local Name"), tr("Model"), tr("IP Address"), tr("Status") }, 5, true,
        parent)
{
}

QVariant CloudDevManageModelEx::Text(const CloudRow& row, int column) const
{
    const CDeviceBean& d = row.dev;
    switch (column) {
    case 1:
        // managed and online show as Yes/No and Online/Offline, the texts the status filter
        // matches.
        return YesNo(d.managed);
    case 2:
        return QString::fromStdString(d.name);
    case 3:
        return Alias(d.id);
    case 4:
        return QString::fromStdString(d.model);
    case 5:
        return QString::fromStdString(d.ip);
    case 6:
        return OnlineText(d.online);
    default:
        return QVariant();
    }
}

CloudShareDevManageModelEx::CloudShareDevManageModelEx(QTableView* view, QList<CloudRow>* rows, QObject* parent)
    : CloudManageModelBase(view, rows,
        { tr("Added"), tr("Device Name"), tr("Model"), tr("IP Address"), tr("Owner"), tr("Valid Until"), tr("Status") },
        4, true, parent)
{
}

QVariant CloudShareDevManageModelEx::Text(const CloudRow& row, int column) const
{
    const CDeviceBean& d = row.dev;
    switch (column) {
    case 1:
        return YesNo(d.managed);
    case 2:
        return QString::fromStdString(d.name);
    case 3:
        return QString::fromStdString(d.model);
    case 4:
        return QString::fromStdString(d.ip);
    case 5:
        return QString::fromStdString(row.share.user);
    case 6:
        return Time(row.share.validUntil);
    case 7:
        return OnlineText(d.online);
    default:
        return QVariant();
    }
}

#include "moc_cloud_models.cpp"
