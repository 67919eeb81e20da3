#pragma once
// The monitoring task list: the libraries of both types (in-use marks only)
// and the tasks of the chosen type with edit, delete and enable or disable
// per row; reloads when the service reports task changes.

#include <QWidget>

#include <list>

#include "common/queued_records.h"
#include "observer.h"
#include "records_event.h"
#include "records_face.h"

class QTableWidget;
class FaceLibList;

namespace Ui {
class FaceConfigForm;
}

class FaceConfigForm : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit FaceConfigForm(QWidget* parent = nullptr);
    ~FaceConfigForm() override;

    enum Column { ColCheck = 0, ColName, ColStart, ColEnd, ColRemarks, ColStatus, ColOperation, ColumnCount };

    void SetTaskRow(int row, const CFaceTaskInfo& task);
    void ShowTaskList(const std::list<CFaceTaskInfo>& tasks);
    bool IsAllChecked() const;
    int GetLibType() const { return m_nLibType; }
    QTableWidget* GetTable() const;
    FaceLibList* GetLibList(int type) const { return type == FACE_LIB_WHITE ? m_pWhiteList : m_pBlackList; }

    void OnServiceEvent(CEventBean* event) override;

signals:
    void report_event(const CEventBean& event);

public slots:
    void RefreshTaskList();
    void OnCurrentChanged(int index);
    void checkAll(int col);

private slots:
    void OnReportEvent(const CEventBean& event);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void OnClickEdit();
    void OnClickDelete();
    void OnClickEnable();

private:
    // The row of a row button's cell; -1 when it has none.
    int RowOfSender() const;
    qint64 TaskIdOf(int row) const;

    Ui::FaceConfigForm* ui;
    int m_nLibType = 0;
    FaceLibList* m_pBlackList = nullptr;
    FaceLibList* m_pWhiteList = nullptr;
};
