#pragma once
// What the three face record pages share: the search over the service's
// records of one type, paging by a page box and 16, 24 or 32 records a page,
// and the CSV export on a task thread behind the waiting overlay. A search
// always shows page 1; nothing is fetched before a search; an empty or zero
// page box means page 1.

#include <QList>

#include <functional>

#include "face/face_record_query.h"
#include "face/record_export_start.h"
#include "kit/waitingdlg.h"
#include "records_face.h"

class CustomIconBtn;
class FaceRecordExportThread;
class FaceShowPictrueWdt;
class PicTableWidget;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class FaceRecordPage : public WaitTaskWidget {
    Q_OBJECT

public:
    FaceRecordPage(tagFaceRecordType type, QWidget* parent);
    ~FaceRecordPage() override;

    // The condition of the filter boxes as they stand.
    virtual void BuildQueryCond(CAlarmQueryCond& cond) const = 0;

    const QList<CFaceAlarmLogInfo>& Records() const { return m_records; }
    int Total() const { return m_total; }
    int PageCount() const { return m_pageCount; }
    // Records a page and the page box's page (never below 1).
    int PerPage() const;
    int PageBox() const;

    static int PageCountOf(int total, int perPage);

    // Filters back to their start, no records, the table empty, the panel
    // hidden; no query.
    void ResetQuery();

public slots:
    void setCurrentPage();
    void OnPerPageChanged(int index);
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_queryBtn_clicked();
    void on_exportBtn_clicked();
    void on_resetBtn_clicked();

protected:
    struct Controls {
        QDateTimeEdit* start = nullptr;
        QDateTimeEdit* end = nullptr;
        QComboBox* perPage = nullptr;
        QLineEdit* pageEdit = nullptr;
        QLabel* pageCount = nullptr;
        QPushButton* home = nullptr;
        QPushButton* prev = nullptr;
        QPushButton* next = nullptr;
        QPushButton* last = nullptr;
        PicTableWidget* table = nullptr;
        QFrame* detail = nullptr;
        // Renamed for the style sheet by InitControls.
        QPushButton* query = nullptr;
        QPushButton* reset = nullptr;
        QPushButton* quick[3] = {};
        QString quickName;
        QFrame* bar = nullptr;
        QString barName;
        CustomIconBtn* exportBtn = nullptr;
    };
    using ExportTexts = recordexport::FileTexts;

    // The controls every page's form names alike.
    template <class Form> static Controls ControlsOf(Form* ui)
    {
        Controls c;
        c.start = ui->oStartTimeEdit;
        c.end = ui->oEndTimeEdit;
        c.perPage = ui->perPageNumberCombo;
        c.pageEdit = ui->pageEdit;
        c.pageCount = ui->totalNumberLable;
        c.home = ui->homeBtn;
        c.prev = ui->prevBtn;
        c.next = ui->nextBtn;
        c.last = ui->lastBtn;
        c.table = ui->tableWidget;
        c.detail = ui->frameDetail;
        c.query = ui->queryBtn;
        c.reset = ui->resetBtn;
        c.quick[0] = ui->btnToday;
        c.quick[1] = ui->btnLast7Days;
        c.quick[2] = ui->btnLast1Month;
        c.exportBtn = ui->exportBtn;
        return c;
    }
    // After the form is set up (its slots connected by name): the style
    // sheet's names, the starting values and the paging connections.
    void InitControls(const Controls& controls);
    // The time boxes and quick ranges on or off.
    void EnableTimeControls(bool on);

    virtual void ResetFilters() = 0;
    // Whether the time range may be searched (the message shown when not).
    virtual bool TimeRangeAccepted() const = 0;
    // A page was fetched: `m_records` holds it.
    virtual void OnPageShown() = 0;
    virtual ExportTexts GetExportTexts() const = 0;
    virtual FaceRecordExportThread* MakeExportThread(
        const QString& path, const FaceRecordQuery& query, int total) const = 0;

    static void AddItem(CAlarmQueryCond& cond, int field, int oper, const std::string& value);
    // The start and end of the time boxes as items.
    void AddTimeItems(CAlarmQueryCond& cond) const;
    // The closing item; from the first record, a page's worth.
    void CloseCond(CAlarmQueryCond& cond) const;
    // Checks start before end, telling the operator when not.
    bool CheckRange() const;
    // Start date today minus `daysBack` (its time of day kept), end today 23:59:59.
    void SetQuickRange(int daysBack);
    void SetPageBox(int page);
    void SetTodayRange();
    // The first record of the page with the id.
    const CFaceAlarmLogInfo* FindRecord(qint64 id) const;

    // Fixes a tile at the size its pictures and texts take.
    static void FitTile(FaceShowPictrueWdt* tile);
    using MakeTile = std::function<FaceShowPictrueWdt*(const CFaceAlarmLogInfo&)>;
    using RefillTile = std::function<void(FaceShowPictrueWdt*, const CFaceAlarmLogInfo&)>;
    // Fills the table from the records, `columns` tiles a row. With
    // `refillTile`, a table already of that many columns keeps its tiles and
    // refills them, making only the missing ones; else it is built anew.
    void FillGrid(int columns, const MakeTile& makeTile, const RefillTile& refillTile = RefillTile());
    // Counts the searches: what a page keeps for the shown records is good
    // for the pages of one search.
    int SearchSerial() const { return m_searchSerial; }

    bool QueryRecords();
    bool QueryPage();
    void UpdatePageControls();

    void OnTaskDone(int result, TaskThread* thread) override;

    QList<CFaceAlarmLogInfo> m_records;
    int m_total = 0;
    int m_pageCount = 1;
    int m_currentPage = 1;

private:
    // The page box to `page` and that page fetched; nothing for 0.
    void GoToPage(int page);
    Controls m_c;
    FaceRecordQuery m_query;
    int m_searchSerial = 0;
};
