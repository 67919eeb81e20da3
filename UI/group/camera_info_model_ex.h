/*
 * A KeyboardModelBase table over a keyboard's camera entries, held in a list passed in by pointer.
 * The base asks it for row numbers, cell texts and reordering.
 */
#pragma once
// The keyboard's camera entries: number, camera name, stream.

#include <QList>
#include <QMap>

#include "group/keyboard_model_base.h"
#include "records_netkb.h"

class CameraInfoModelEx : public KeyboardModelBase {
    Q_OBJECT

public:
    // ColCount is the column total that columnCount returns.
    enum Column { ColCheck, ColNumber, ColName, ColStream, ColCount };

    CameraInfoModelEx(QTableView* view, QList<CNetKBCameraInfo>* entries, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

protected:
    int NumberAt(int row) const override;
    QVariant Text(int row, int column) const override;
    bool ApplyRowOrder(const QVector<int>& order) override;

private:
    QList<CNetKBCameraInfo>* m_entries;
    QMap<int, QString> m_streams;
};
