#pragma once
// A combo box of one device's numbered resources (presets, alarm outputs) in
// the linkage table: " " for none, then "number[name]" items that carry their
// number and name as item data. The list is read when it opens; the shown
// choice stays chosen.

#include <list>

#include <QComboBox>

#include "records_device.h"

class AlarmResourceComboBox : public QComboBox {
    Q_OBJECT

public:
    static const int NumberRole = Qt::UserRole;
    static const int NameRole = Qt::UserRole + 1;

    explicit AlarmResourceComboBox(QWidget* parent = nullptr);

    void SetDeviceId(qint64 devId) { m_devId = devId; }
    qint64 DeviceId() const { return m_devId; }

    // A stored choice shown as the only item until the list is read.
    void SetStoredChoice(long long number, const QString& name);
    // The chosen resource; false for none.
    bool Choice(long long& number, QString& name) const;
    // Reads the device's resources again, keeping the shown choice.
    void ReloadKeepingChoice();

    void showPopup() override;

protected:
    // The device's resources; the result code of the read.
    virtual int ReadResources(qint64 devId, std::list<CResourceBean>& resources) = 0;

private:
    void AddResource(long long number, const QString& name);

    qint64 m_devId = -1;
};
