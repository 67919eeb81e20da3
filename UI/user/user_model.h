#pragma once
// The user page's table: a tick column, the user name and the level.

#include <QList>

#include "kit/model_ex.h"
#include "records_session.h"

class UserModel : public ModelEx {
    Q_OBJECT

public:
    UserModel(QTableView* view, QList<CUserBean>* users, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Ids of the ticked accounts, in the order they were ticked.
    QList<qlonglong>& CheckedIds() { return m_checkedIds; }

public slots:
    void OnChangePos(int first, int second);

protected:
    bool ApplyRowOrder(const QVector<int>& order) override;

private:
    QList<CUserBean>* m_users;
    QList<qlonglong> m_checkedIds;
};
