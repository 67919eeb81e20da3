#pragma once
// The saved view page: every custom view with its name and remarks; add,
// edit and delete.

#include <QMap>

#include "views/config_table_form.h"

class ViewConfigForm : public ConfigTableForm {
    Q_OBJECT

public:
    explicit ViewConfigForm(QWidget* parent = nullptr);

protected:
    int QueryRows(QList<ConfigRow>& rows) override;
    void OpenEditor(qint64 id) override;
    int DeleteBatch(std::list<CBatchTaskResult>& batch) override;

private:
    QMap<qint64, CViewBean> m_records;
};
