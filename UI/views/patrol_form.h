#pragma once
// The sequence resource page: every tour with its name, remarks and state;
// add, edit, delete, enable and disable.

#include <QMap>

#include "views/config_table_form.h"

class PatrolForm : public ConfigTableForm {
    Q_OBJECT

public:
    explicit PatrolForm(QWidget* parent = nullptr);

protected:
    int QueryRows(QList<ConfigRow>& rows) override;
    void OpenEditor(qint64 id) override;
    int DeleteBatch(std::list<CBatchTaskResult>& batch) override;
    int EnableBatch(int enable, std::list<CBatchTaskResult>& batch) override;

private:
    QMap<qint64, CPatrolBean> m_records;
};
