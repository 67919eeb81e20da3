/*
 * Backs the linkage table's resource combo boxes: each item shows MakeResourceText of number and
 * name and stores both under NumberRole and NameRole. SetStoredChoice shows a saved choice alone.
 * showPopup calls ReloadKeepingChoice, which reads the list through the subclass's ReadResources,
 * puts a " " item holding -1 first and selects the kept choice again. Choice reads the current
 * item back, and -1 or no item means none.
 */
#include "devalarm/alarm_resource_combo_box.h"

#include <QSignalBlocker>

#include "devalarm/alarm_config_link_cfg.h"
#include "service_manager.h"

AlarmResourceComboBox::AlarmResourceComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void AlarmResourceComboBox::AddResource(long long number, const QString& name)
{
    addItem(AlarmConfigLinkCfg::MakeResourceText(QString::number(number), name));
    setItemData(count() - 1, QVariant::fromValue<qlonglong>(number), NumberRole);
    setItemData(count() - 1, name, NameRole);
}

void AlarmResourceComboBox::SetStoredChoice(long long number, const QString& name)
{
    clear();
    AddResource(number, name);
    setCurrentIndex(0);
}

bool AlarmResourceComboBox::Choice(long long& number, QString& name) const
{
    const QVariant data = currentData(NumberRole);
    // The " " item holds -1 and an empty box has no data, so both report no choice.
    if (!data.isValid() || data.toLongLong() < 0)
        return false;
    number = data.toLongLong();
    name = currentData(NameRole).toString();
    return true;
}

void AlarmResourceComboBox::ReloadKeepingChoice()
{
    long long keptNumber = -1;
    QString keptName;
    const bool kept = Choice(keptNumber, keptName);
    std::list<CResourceBean> resources;
    // Any nonzero result code counts as a failed read: it is logged and the list is left empty,
    // apart from the kept choice added below.
    if (const int rc = ReadResources(m_devId, resources)) {
        ORVANE_LOG(4, "resources of device %lld not read: %d", static_cast<long long>(m_devId), rc);
        resources.clear();
    }
    // Signals are blocked while the items are rebuilt, so clear() and the re-adding emit no index
    // changes to listeners.
    const QSignalBlocker block(this);
    clear();
    addItem(QStringLiteral(" "), QVariant::fromValue<qlonglong>(-1));
    int current = 0;
    for (const CResourceBean& r : resources) {
        AddResource(r.number, QString::fromStdString(r.name));
        if (kept && r.number == keptNumber)
            current = count() - 1;
    }
    // A stored choice the device no longer lists stays as it was: looking
    // at the list must not change what is saved.
    if (kept && current == 0) {
        // For example, a kept 5 "Door" while the device lists 1 and 2 gives " ", 1, 2, then 5
        // appended and chosen.
        AddResource(keptNumber, keptName);
        current = count() - 1;
    }
    setCurrentIndex(current);
}

void AlarmResourceComboBox::showPopup()
{
    ReloadKeepingChoice();
    QComboBox::showPopup();
}

#include "moc_alarm_resource_combo_box.cpp"
