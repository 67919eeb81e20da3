#pragma once
// The "History" tab: alarm records filtered by time, source, type, status,
// acknowledging user and level, counted by the service and shown a page at a
// time; details, acknowledgement and CSV export of the searched records.

#include <QList>
#include <QPointer>
#include <QWidget>

#include "alarmrecord/alarm_link_side.h"
#include "alarmrecord/alarm_query_cond.h"
#include "records_alarm.h"

class ALarmHistoryModelEx;
class AlarmHistoryDelegate;
class AlarmLevelCheck;
class AlarmRecordLinkAction;
class AlarmRecordHistoryViewEx;
class CustomCheck;
class ProgressBarDialog;
class QSaveFile;
class RequestExport;
namespace Ui {
class AlarmRecordHistory;
}

class AlarmRecordHistory : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAckPermission = 31;

    explicit AlarmRecordHistory(QWidget* parent = nullptr);
    ~AlarmRecordHistory() override;

    // After a login: filters off, no records, the acknowledge right read.
    void Reset();
    void ResetFilters();
    // The filters as the controls show them now.
    AlarmFilterValues ReadFilters() const;
    void BuildQueryCond(int count, CAlarmQueryCond& cond) const;
    // Counts the matching records and shows the current page (page 1 with resetPage).
    void Query(bool resetPage);

    int GetTotal() const { return m_nTotal; }
    int GetPageCount() const { return m_nPageCount; }
    int GetPageSize() const;
    int GetCurrentPage() const;
    const QList<CAlarmBean>& GetRecords() const { return m_records; }
    ALarmHistoryModelEx* GetModel() const { return m_pModel; }
    AlarmRecordHistoryViewEx* GetView() const;
    RequestExport* GetExporter() const { return m_pExporter; }
    AlarmRecordLinkAction* GetLinkAction() const { return m_side.action; }
    // Exports the searched records into the file; what the Export button does
    // once a file is chosen.
    void ExportTo(const QString& fileName);

signals:
    void ResetCtrlSignal();
    void update_progress(int progress);
    void quit_request();

public slots:
    void queryBtn_slot();
    void resetBtn_slot();
    void historyDetailBtn_slot();
    void doubleClickedHistory_slot(const QModelIndex& index);
    void historyConfirmBtn_slot();
    void exportFileBtn_slot();
    void perPageChangedResetBtn_slot(int index);
    void homBtnClicked();
    void prevBtnClicked();
    void nextBtnClicked();
    void lastBtnClicked();
    void setCurrentPage(const QString& text);
    void refreshBtnData();
    void onHistoryViewHeaderClicked(int column);
    void mouseEnterHitoryTableView(const QModelIndex& index);
    void OnSelectLevelAll();
    void OnSelectLevel();
    void addDataToHistory_slot();
    void on_btnDivider_clicked();
    void subTypeBtn_slot();
    // Each filter's control follows its check box.
    void setTimeEnableed_slot();
    void setDevName_slot();
    void setALarmType_slot();
    void setAlarmStatus_slot();
    void setConfigUser_slot();
    void setAlarmSubType_slot();

private slots:
    void OnExportEnd(bool ok, int code);
    void OnExportStopped();

private:
    void InitFilters();
    void SetPageText(int page);
    void ShowDetails(const CAlarmBean& alarm);
    void EndExport();

    Ui::AlarmRecordHistory* ui;
    CustomCheck* m_pSelectAll;
    QList<AlarmLevelCheck*> m_levelChecks;
    ALarmHistoryModelEx* m_pModel;
    AlarmHistoryDelegate* m_pDelegate;
    AlarmLinkSide m_side; // the linked pictures beside the table, hidden

    QList<CAlarmBean> m_records;
    QList<qint64> m_subTypes;
    int m_nTotal = 0;
    int m_nPageCount = 1;
    CAlarmQueryCond m_searched; // the condition of the last successful count
    RequestExport* m_pExporter;
    QSaveFile* m_pExportFile = nullptr;
    QPointer<ProgressBarDialog> m_pProgress;
    QString m_exportName;
};
