#pragma once
// The sequence resource page: every tour with its name, remarks and state;
// add, edit, delete, enable and disable.

#include <QMap>

#include "views/config_table_form.h"

namespace Ui {
class PatrolForm;
}

class PatrolForm : public ConfigTableForm {
    Q_OBJECT

public:
    explicit PatrolForm(QWidget* parent = nullptr);
    ~PatrolForm() override;

protected:
    int QueryRows(QList<ConfigRow>& rows) override;
    void OpenEditor(qint64 id) override;
    int DeleteBatch(std::list<CBatchTaskResult>& batch) override;
    int EnableBatch(int enable, std::list<CBatchTaskResult>& batch) override;

private slots:
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();

private:
    Ui::PatrolForm* ui;
    QMap<qint64, CPatrolBean> m_records;
};
