#pragma once
// What the live view, preset and alarm output action tabs share: a channel
// tree with check boxes, an Add button that copies the ticked channels into
// the action table within the per-source and per-plan limits, a Delete
// button for ticked rows and the check-all header.

#include <QStringList>
#include <QVector>
#include <QWidget>

#include "svc_types.h"

class DevicePanel;
class QPushButton;
class QTableWidget;

class AlarmLinkChnTab : public QWidget {
    Q_OBJECT

public:
    // The channel of a row; false for a row whose channel could not be read.
    bool RowChannel(int row, CHN_ID& id) const;

public slots:
    void checkAll(int col);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();

protected:
    explicit AlarmLinkChnTab(QWidget* parent);

    // After the form is set up: table settings, style names, the Add icon.
    void InitTab(DevicePanel* tree, QTableWidget* table, QPushButton* btnAdd, QPushButton* btnDel,
        const QStringList& headers, const QVector<int>& widths, bool centredHeaders);
    void ClearRows();
    // Column 0's check box and, when the channel reads, column 1's name item.
    bool AddBaseRow(int row, CHN_ID chnId);

    // How many actions of this tab's kind the plan's other sources hold.
    virtual qint32 QueryOtherCount() = 0;
    // A row for a channel the operator adds.
    virtual void AddNewRow(int row, CHN_ID chnId) = 0;

    DevicePanel* m_pTree = nullptr;
    QTableWidget* m_pTable = nullptr;
};
