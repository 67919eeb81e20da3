#pragma once
// The cameras of one camera group as the group contents page shows them:
// name, address, status; checks by camera.

#include <QList>

#include "kit/model_ex.h"

// One camera of the group: its element id (what DevGetElement takes for it)
// and the device it belongs to.
struct CGroupCameraItem {
    QString name;
    QString address;
    int status = 0;
    qint64 elementId = 0;
    qint64 groupId = 0;
    qint64 devId = 0; // the camera's device, for its status events
};

class GroupDevModelEx : public ModelEx {
    Q_OBJECT

public:
    enum Column { ColCheck, ColName, ColAddress, ColStatus, ColCount };

    GroupDevModelEx(QTableView* view, QList<CGroupCameraItem>* rows, QObject* parent = nullptr);

    // Element ids of the checked rows, in the order checked.
    QList<qint64>& CheckedIds() { return m_checked; }
    // Checks every row the view shows, or none when every row was checked.
    void CheckAll();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    bool ApplyRowOrder(const QVector<int>& order) override;

private:
    QList<CGroupCameraItem>* m_rows;
    QList<qint64> m_checked;
};
