#pragma once
// The four cloud device tables' models. Each row is a cloud device; rows of
// the shared tables also carry the sharing (owner, end). The checked ids are
// device ids in the order checked; the pages act on them.

#include <QList>

#include "kit/model_ex.h"
#include "records_cloud.h"
#include "records_device.h"

struct CloudRow {
    CDeviceBean dev;
    CShareDevInfo share; // shared tables: device name, text, owner, end
};

// Rows of a list as the tables keep them; shared rows fill their sharing.
QList<CloudRow> CloudRows(const std::list<CDeviceBean>& devices, bool shared);

class CloudModelBase : public ModelEx {
    Q_OBJECT

public:
    CloudModelBase(QTableView* view, QList<CloudRow>* rows, const QStringList& headers, int ipColumn,
        bool byOnlineFlag, QObject* parent);

    QList<qint64>& CheckedIds() { return m_checked; }
    // Checks every row the view shows, or none when every row was checked.
    void CheckAllRows();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // "Online", "Online(server mode)", "Online(bind alarm fail)" or "Offline(<reason>)".
    static QString StatusText(int status);

protected:
    virtual QVariant Text(const CloudRow& row, int column) const = 0;
    bool ApplyRowOrder(const QVector<int>& order) override;
    QString YesNo(int flag) const;
    QString OnlineText(int flag) const;
    static QString Alias(qint64 id);
    static QString Time(int seconds);

    QList<CloudRow>* m_rows;

private:
    QList<qint64> m_checked;
    bool m_byOnlineFlag;
};

// Own managed devices (list 2).
class CloudDevModelEx : public CloudModelBase {
    Q_OBJECT
public:
    enum { ColOperate = 7 };
    CloudDevModelEx(QTableView* view, QList<CloudRow>* rows, QObject* parent = nullptr);

protected:
    QVariant Text(const CloudRow& row, int column) const override;
};

// Shared managed devices (list 3).
class CloudShareDevModelEx : public CloudModelBase {
    Q_OBJECT
public:
    enum { ColOperate = 8 };
    CloudShareDevModelEx(QTableView* view, QList<CloudRow>* rows, QObject* parent = nullptr);

protected:
    QVariant Text(const CloudRow& row, int column) const override;
};

// Management tables: their keyword filter looks at the status column only.
class CloudManageModelBase : public CloudModelBase {
    Q_OBJECT
public:
    using CloudModelBase::CloudModelBase;
    void FilterRows(QString keyword) override;
};

// Every own device (list 0).
class CloudDevManageModelEx : public CloudManageModelBase {
    Q_OBJECT
public:
    CloudDevManageModelEx(QTableView* view, QList<CloudRow>* rows, QObject* parent = nullptr);

protected:
    QVariant Text(const CloudRow& row, int column) const override;
};

// Every shared device (list 1).
class CloudShareDevManageModelEx : public CloudManageModelBase {
    Q_OBJECT
public:
    CloudShareDevManageModelEx(QTableView* view, QList<CloudRow>* rows, QObject* parent = nullptr);

protected:
    QVariant Text(const CloudRow& row, int column) const override;
};
