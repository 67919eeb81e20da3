#pragma once
// The cameras of one camera group: name, device and status.

#include <QList>

#include "kit/model_ex.h"
#include "records_device.h"

class GroupCamerasModel : public ModelEx {
    Q_OBJECT

public:
    struct Row {
        CChannelBean camera;
        QString device;
    };
    enum Column { ColCheck, ColName, ColDevice, ColStatus, ColCount };

    explicit GroupCamerasModel(QTableView* view, QObject* parent = nullptr);

    // The group's video channels; the service's code (the table empties on failure).
    int Load(qint64 groupId);
    const QList<Row>& Rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    bool ApplyRowOrder(const QVector<int>& order) override;

private:
    QList<Row> m_rows;
    QList<qint64> m_checked;
};
