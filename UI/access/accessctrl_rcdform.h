#pragma once
// The "Entry/Exit Records" tab: the access-control log narrowed by time,
// door, person and card, a page at a time, and its export to CSV. The
// export runs as a task behind the overlay that covers the page's window.

#include <QList>
#include <QString>

#include "access/acs_rcd_query.h"
#include "kit/waitingdlg.h"
#include "records_access.h"

class RcdModelEx;

namespace Ui {
class AccessCtrlRcdForm;
}

class AccessCtrlRcdForm : public WaitTaskWidget {
    Q_OBJECT

public:
    explicit AccessCtrlRcdForm(QWidget* parent = nullptr);
    ~AccessCtrlRcdForm() override;

    // Empties the tab: filter, rows, totals and paging.
    void ResetForm();
    // Page count and the enabled state of the paging buttons.
    void UpdatePageButtons();

    // "--" when both are empty, else "Period:<period>  Locks:<locks>".
    static QString GetAuthorizationText(const std::string& period, const std::string& locks);
    // The same with the two titles already translated.
    static QString GetAuthorizationText(
        const std::string& period, const std::string& locks, const QString& periodTitle, const QString& locksTitle);

    int GetTotal() const { return m_nTotal; }
    int GetPageCount() const { return m_nPageCount; }
    RcdModelEx* GetModel() const { return m_pModel; }

protected:
    void OnTaskDone(int result, TaskThread* thread) override;

private slots:
    void on_btnQuery_clicked();
    void on_btnReset_clicked();
    void on_btnExport_clicked();
    void onRcdViewHeaderClicked(int column);
    void on_btnFirst_clicked();
    void on_btnLast_clicked();
    void on_btnPrev_clicked();
    void on_btnNext_clicked();
    void currentIndexChangedSlot(int index);
    void currentPageChangedSlot(const QString& text);
    void on_labelLast7Days_clicked();
    void on_labelLast1Months_clicked();
    void on_labelLast3Months_clicked();
    void setTimeOption();

private:
    void getQueryCondition(CAcsLogQueryInfo& query) const;
    void queryRecords();
    void refreshRecords();
    void SetQuickRange(acsrcd::QuickRange range);
    void ResetFilter();
    int PageSize() const;
    int CurrentPage() const;
    // Sets the page box without fetching.
    void SetPageText(int page);
    void ShowTotals();
    void ShowFailure(const QString& text);

    Ui::AccessCtrlRcdForm* ui;
    RcdModelEx* m_pModel = nullptr;
    int m_nPageCount = 1;
    int m_nTotal = 0;
    QList<CAcsLog> m_records;
};
