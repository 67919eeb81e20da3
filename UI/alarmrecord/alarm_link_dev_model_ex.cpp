/*
 * Lists the linked channel ids it is given by pointer, one row each: column 0 holds the pane
 * number (row + 1) and column 1 the channel's name, looked up from the service at each display
 * request.
 */
#include "alarmrecord/alarm_link_dev_model_ex.h"

#include "service_manager.h"

AlarmLinkDevModelEx::AlarmLinkDevModelEx(QTableView* view, const QList<qint64>* channels, QObject* parent)
    : ModelEx(view, parent)
    , m_pChannels(channels)
{
    // Rows carry no tick boxes.
    SetCheckable(false);
    m_headers = QStringList { tr("Window"), tr("Video Channel") };
}

int AlarmLinkDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pChannels ? 0 : m_pChannels->size();
}

int AlarmLinkDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant AlarmLinkDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pChannels || index.row() >= m_pChannels->size() || index.column() > 1)
        return QVariant();
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    if (index.column() == 0)
        return index.row() + 1;
    CChannelBean chn;
    // A failed lookup leaves the name cell empty.
    if (CServiceManager::GetInstance()->GetChnInfo(m_pChannels->at(index.row()), chn) != SVC_OK)
        return QVariant();
    return QString::fromStdString(chn.name);
}

#include "moc_alarm_link_dev_model_ex.cpp"
