#pragma once
// The keyboard's wall entries: number, "<decoder>-<wall>".

#include <QList>

#include "group/keyboard_model_base.h"
#include "records_netkb.h"

class RTWallInfoModelEx : public KeyboardModelBase {
    Q_OBJECT

public:
    enum Column { ColCheck, ColNumber, ColWall, ColCount };

    RTWallInfoModelEx(QTableView* view, QList<CNetKBRTWallInfo>* entries, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

    // "<decoding device>-<wall>" of a wall; names the service cannot give stay empty.
    static QString WallText(long long wallId);

protected:
    int NumberAt(int row) const override;
    QVariant Text(int row, int column) const override;
    bool ApplyRowOrder(const QVector<int>& order) override;

private:
    QList<CNetKBRTWallInfo>* m_entries;
};
