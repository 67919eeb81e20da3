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
class FaceRecordSearchTask;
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

    // Makes the pictures of a record's tile, on any thread.
    using TilePictureMaker = QList<QImage> (*)(const CFaceAlarmLogInfo& record);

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
    // The pictures of a record's tile. It runs on a search's task thread as
    // well, so it is a plain function of the record.
    virtual TilePictureMaker TilePictures() const = 0;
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
    using MakeTile = std::function<FaceShowPictrueWdt*(const CFaceAlarmLogInfo&, const QList<QPixmap>&)>;
    using RefillTile = std::function<void(FaceShowPictrueWdt*, const CFaceAlarmLogInfo&, const QList<QPixmap>&)>;
    // Fills the table from the records, `columns` tiles a row, each with its
    // tile pictures. A table already of that many columns keeps its tiles
    // and refills them, making only the missing ones.
    void FillGrid(int columns, const MakeTile& makeTile, const RefillTile& refillTile);
    // FillGrid with tiles of pictures of one size and lines of text under
    // them, each tile and the table's rows and columns at the size they take.
    using TileTexts = QStringList (*)(const CFaceAlarmLogInfo& record);
    void FillFittedGrid(int columns, int pictureWidth, int pictureHeight, TileTexts texts);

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
    void OnSearchDone(int result, FaceRecordSearchTask& task);
    // Shows the fetched records as the page in the page box.
    void ShowFetched(std::list<CFaceAlarmLogInfo>& list);
    // The tile pictures of a shown record, made once while it stays shown
    // within the search that found it.
    const QList<QPixmap>& TilePicturesOf(const CFaceAlarmLogInfo& record);
    // Only the shown records' pictures stay, and only within their search.
    void KeepShownPictures();

    Controls m_c;
    FaceRecordQuery m_query;
    // Counts the searches asked and resets: an answer to an older one is dropped.
    int m_searchSerial = 0;
    // A search asked while a task ran, started when it ends.
    bool m_searchWanted = false;
    QHash<qint64, QList<QPixmap>> m_tilePictures;
    int m_picturesSearch = -1;
};
