#pragma once
// The member table of the library member page: one row per member of the
// shown page (the page's own list, reordered in place when sorting), a check
// column, the personal data, five custom attribute columns and the operation
// column the delegate draws.

#include <QList>

#include "kit/model_ex.h"
#include "records_face.h"

class FaceLibMemberViewEx;

class FaceLibMemeberModel : public ModelEx {
    Q_OBJECT

public:
    enum Column { ColCheck = 0, ColName, ColGender, ColBirth, ColPlace, ColIdNo, ColFirstCustom, ColOperation = 11 };
    static constexpr int kColumns = 12;

    FaceLibMemeberModel(FaceLibMemberViewEx* view, QList<CFaceInfo>* members, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Checks every shown member, or none when all were checked.
    void CheckAll();
    // Member ids in the order checked.
    QList<qint64>& Checked() { return m_checked; }

protected:
    bool ApplyRowOrder(const QVector<int>& order) override;

private:
    QList<CFaceInfo>* m_members;
    QList<qint64> m_checked;
};
