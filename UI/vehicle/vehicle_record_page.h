#pragma once
// What the two vehicle record pages share: the condition controls and the
// condition they make, the time shortcuts, the count and paging through the
// service's records of one type with 20, 30 or 50 a page, the result table,
// the detail panel beside it and the CSV export on a task thread behind the
// waiting overlay. A search always shows page 1; nothing is fetched before a
// search; paging keeps the searched condition even when an export or
// another page counted records of the type in between.

#include <QString>

#include <list>

#include "face/record_export_start.h"
#include "kit/waitingdlg.h"
#include "records_alarm.h"
#include "records_vehicle.h"
#include "vehicle/vehicle_record_query.h"

class CustomIconBtn;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class VehicleRecordExportThread;
template <class Query> class RecordSearchTask;

class VehicleRecordPage : public WaitTaskWidget {
    Q_OBJECT

public:
    VehicleRecordPage(tagVehicleRecordType type, QWidget* parent);
    ~VehicleRecordPage() override;

    // The page back to its empty state (conditions, table, panel); no query.
    void ResetQuery();
    // The condition of the controls as they stand.
    void MakeQueryCond(CAlarmQueryCond& cond) const;

    const std::list<CVehicleRecordLogInfo>& Records() const { return m_lstRecord; }
    int Total() const { return m_lTotal; }
    int PageCount() const { return m_lPageCount; }
    int CurrentPage() const { return m_lCurPage; }
    int PerPage() const;

    static int PageCountOf(int total, int perPage);

public slots:
    void OnCellClicked(int row, int column);
    void on_btnToday_clicked();
    void on_btnLast7Days_clicked();
    void on_btnLast1Month_clicked();
    void on_btnShow_clicked();
    void setCurrentPage();
    void OnPerPageChanged(int index);
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_queryBtn_clicked();
    void on_resetBtn_clicked();
    void on_exportBtn_clicked();

protected:
    struct Controls {
        QDateTimeEdit* start = nullptr;
        QDateTimeEdit* end = nullptr;
        QPushButton* today = nullptr;
        QPushButton* last7 = nullptr;
        QPushButton* last30 = nullptr;
        QLineEdit* name = nullptr;
        QComboBox* province = nullptr;
        QLineEdit* plate = nullptr;
        QComboBox* vehicleType = nullptr;
        QComboBox* plateColor = nullptr;
        QComboBox* vehicleColor = nullptr;
        QComboBox* cause = nullptr; // the alarm page's only
        QPushButton* query = nullptr;
        QPushButton* reset = nullptr;
        CustomIconBtn* exportBtn = nullptr;
        QTableWidget* table = nullptr;
        QFrame* bar = nullptr;
        QLabel* range = nullptr;
        QComboBox* perPage = nullptr;
        QPushButton* home = nullptr;
        QPushButton* prev = nullptr;
        QPushButton* next = nullptr;
        QPushButton* last = nullptr;
        QLineEdit* pageEdit = nullptr;
        QLabel* pageCount = nullptr;
        QFrame* frame = nullptr;
        QPushButton* show = nullptr;
        QFrame* detail = nullptr;
    };
    using ExportTexts = recordexport::FileTexts;

    // The controls both forms name alike.
    template <class Form> static Controls ControlsOf(Form* ui)
    {
        Controls c;
        c.start = ui->oStartTimeEdit;
        c.end = ui->oEndTimeEdit;
        c.today = ui->btnToday;
        c.last7 = ui->btnLast7Days;
        c.last30 = ui->btnLast1Month;
        c.name = ui->oNameEdit;
        c.province = ui->oplateBox;
        c.plate = ui->oPlatelineEdit;
        c.vehicleType = ui->oVehicleTypeBox;
        c.plateColor = ui->oPlateCorBox;
        c.vehicleColor = ui->oVehicleCorBox;
        c.query = ui->queryBtn;
        c.reset = ui->resetBtn;
        c.exportBtn = ui->exportBtn;
        c.table = ui->tableWidget;
        c.bar = ui->downframe;
        c.range = ui->labelTotal;
        c.perPage = ui->perPageNumberCombo;
        c.home = ui->homeBtn;
        c.prev = ui->prevBtn;
        c.next = ui->nextBtn;
        c.last = ui->lastBtn;
        c.pageEdit = ui->pageEdit;
        c.pageCount = ui->totalNumberLable;
        c.frame = ui->frame;
        c.show = ui->btnShow;
        c.detail = ui->frameDetail;
        return c;
    }
    // After the form is set up (its slots connected by name): style names,
    // condition lists, starting values, table columns, paging connections.
    void InitControls(const Controls& controls);

    virtual QStringList Headers() const = 0;
    virtual ExportTexts GetExportTexts() const = 0;
    virtual VehicleRecordExportThread* MakeExportThread(
        const QString& path, const VehicleRecordQuery& query, int total) const = 0;
    // The detail view of the page.
    virtual void ShowDetail(CVehicleRecordLogInfo& record) = 0;
    virtual void ClearDetail() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnTaskDone(int result, TaskThread* thread) override;

private:
    // The page box to `page` and that page fetched; nothing for 0.
    void GoToPage(int page);
    void InitCondition();
    void InitPlateProvince();
    void InitTable();
    void ResetCondition();
    // Starts the search of the conditions; false when it could not start.
    bool DoQuery();
    void OnSearchDone(int result, RecordSearchTask<VehicleRecordQuery>& task);
    bool QueryPage();
    // Shows the fetched records of the page that begins at `start` (taken from the list).
    void ShowPage(int start, std::list<CVehicleRecordLogInfo>& list);
    void UpdatePageInfo();
    void ShowRecords();
    void SetRowContent(int row, const CVehicleRecordLogInfo& record);
    void CheckShortcut(QPushButton* button);
    void ShowDetailPanel(bool on);
    int PageField() const;
    void SetPageField(int page);

    int m_lTotal = 0;
    int m_lPageCount = 1;
    int m_lCurPage = 1;
    std::list<CVehicleRecordLogInfo> m_lstRecord;
    Controls m_c;
    VehicleRecordQuery m_query;
};
