#pragma once
// Base of the configuration pages of sequence resources and saved views: a
// button row, a keyword box and a checked table of records. The table is
// filled only from the service: at construction and on every change event of
// the page's event group; the page's own actions wait for that event. A
// failed reload says so and keeps the rows and checks it had.

#include <QList>
#include <QStringList>
#include <list>

#include "kit/page_form.h"
#include "service_manager.h"
#include "views/config_table_model.h"

class CustomIconBtn;
class QModelIndex;
class SearchEdit;
class TableViewEx;

class ConfigTableForm : public PageForm, public IObserver<CEventBean> {
    Q_OBJECT

public:
    ~ConfigTableForm() override;

    void InitPage() override {}
    // Service library thread: asks for a reload on the page's change event.
    void OnServiceEvent(CEventBean* event) override;

    ConfigTableModel* GetModel() const { return m_pModel; }
    TableViewEx* GetTableView() const { return m_pTable; }

signals:
    void report_event();

public slots:
    void Reload();

protected:
    struct Setup {
        int eventGroup;
        int eventType;
        bool enableButtons; // "Enable" and "Disable"
    };
    ConfigTableForm(const Setup& setup, QWidget* parent);
    // Call once from the subclass's constructor: model, first reload, events.
    void Start(ConfigTableModel* model, const QList<int>& widths);

    // The records as rows; 0 or the code of the failed query.
    virtual int QueryRows(QList<ConfigRow>& rows) = 0;
    // Add (id -1) or edit one record, modally.
    virtual void OpenEditor(qint64 id) = 0;
    virtual int DeleteBatch(std::list<CBatchTaskResult>& batch) = 0;
    virtual int EnableBatch(int enable, std::list<CBatchTaskResult>& batch);

private:
    void BuildForm();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnEnable(int enable);
    void OnHeaderPressed(int column);
    bool TakeBatch(std::list<CBatchTaskResult>& batch);
    void ReportBatch(int rc, const std::list<CBatchTaskResult>& batch);

    Setup m_setup;
    ConfigTableModel* m_pModel = nullptr;
    TableViewEx* m_pTable = nullptr;
    SearchEdit* m_pSearch = nullptr;
    bool m_bAttached = false;
};
