#pragma once
// The list of an alarm plan's sources with a filter bar (alarm type and
// keyword). The source step shows it with check marks and a delete button;
// the trigger-action step shows it read-only and picks a source by a click.

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include "alarmplan/alarm_src_model.h"
#include "records_alarmplan.h"

namespace Ui {
class AlarmConfigSrcList;
}

// The source as the operator reads it: the device's name for a device
// alarm, "device:channel" for a channel alarm, empty for a channel the
// library no longer knows. Asks the library on every call.
QString GetAlarmSourceName(const CAlarmSrcBean& src);

class AlarmConfigSrcList : public QWidget {
    Q_OBJECT

public:
    explicit AlarmConfigSrcList(QWidget* parent = nullptr);
    ~AlarmConfigSrcList() override;

    // Replaces every row (keys 0, 1, 2 ...); read-only, it selects row 0 and reports it.
    void SetSrcList(QList<CAlarmSrcBean>& sources);
    // Appends the sources not listed yet.
    void AddSrcList(QList<CAlarmSrcBean>& sources);
    // Every row's source in the shown order, hidden rows too.
    void GetSrcList(QList<CAlarmSrcBean>& sources) const;
    int GetSrcCount() const { return m_rows.size(); }
    // Check column and delete button (the source step), or neither (read-only).
    void SetCheckable(bool checkable);
    bool IsCheckable() const { return m_checkable; }

    AlarmSrcModel* GetModel() const { return m_model; }

signals:
    void click_alarm_src(CAlarmSrcBean& src);

private slots:
    void on_btnSearch_clicked();
    void OnClickTable(QModelIndex index);
    void on_btnDel_clicked();
    void onTableViewHeaderClicked(int column);
    void on_oKeyEdit_returnPressed();

private:
    void DeleteAllRows();

    Ui::AlarmConfigSrcList* ui;
    QList<CAlarmSrcItem*> m_rows;
    AlarmSrcModel* m_model = nullptr;
    bool m_checkable = true;
};
