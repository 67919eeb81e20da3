#pragma once
// The operation-log page: six optional filters, a page of records at a time,
// details and CSV export of the whole result. What a user sees is limited by
// its level (an Operator its own records, an Administrator its own and the
// Operators', a Super Administrator all); the service adds the same limit.

#include <QList>
#include <QModelIndex>

#include "common/queued_records.h"
#include "kit/page_form.h"
#include "observer.h"
#include "records_event.h"
#include "records_user.h"

class LogModel;

namespace Ui {
class LogForm;
}

class LogForm : public PageForm, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit LogForm(QWidget* parent = nullptr);
    ~LogForm() override;

    // After every login: the filters are cleared and the new user's records queried.
    void InitPage() override;
    void OnServiceEvent(CEventBean* event) override;

    static QString GetLogTypeName(int type);
    static QString GetLogModuleName(int module);

    // Writes every record of the last query; false (with the pop-up shown) on failure.
    bool ExportTo(const QString& path);
    // The condition the ticked filters give, without the level's limit;
    // false when the time span is refused.
    bool BuildCondition(QString& where) const;

    unsigned int TotalCount() const { return m_totalCount; }
    unsigned int PageCount() const { return m_pageCount; }
    int CurrentPage() const { return m_currentPage; }
    const QList<CLogBean>& Records() const { return m_records; }
    LogModel* Model() const { return m_model; }

signals:
    void report_event(const CEventBean& event);

public slots:
    void on_detailInfoBtn_clicked();
    void on_resetBtn_clicked();
    void on_queryBtn_clicked();
    void readTableData_slot(QModelIndex index);
    void on_firstPageBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_refeshBtn_clicked();
    void on_exportBtn_clicked();
    void setCurrentPage();
    void on_cbxPage_currentIndexChanged(int index);
    void mouseEnterLogView(QModelIndex index);
    void OnReportEvent(const CEventBean& event);

private:
    void InitFilters();
    // Adds the level's limit and runs the query; false (reported when asked) on failure.
    bool RunQuery(QString where, bool report = true);
    // The level's limit; false with the service's code when it cannot be known.
    bool AppendVisibility(QString& where, int* code) const;

    Ui::LogForm* ui;
    LogModel* m_model = nullptr;
    QList<CLogBean> m_records;
    unsigned int m_totalCount = 0;
    int m_pageSize = 0;
    unsigned int m_pageCount = 0;
    int m_currentPage = 0;
};
