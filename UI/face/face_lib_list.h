#pragma once
// The face libraries of one type as top-level tree nodes, each marked in use
// or not by a monitoring task; reports the library pressed and offers Add,
// Edit and Delete. Reloads on library and task changes of the service.

#include <QModelIndex>
#include <QWidget>

#include "common/queued_records.h"
#include "observer.h"
#include "records_event.h"

class TreeModel;

namespace Ui {
class FaceLibList;
}

class FaceLibList : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit FaceLibList(QWidget* parent = nullptr);
    ~FaceLibList() override;

    // Stores the type and lists its libraries, none current.
    void SetLibType(int type);
    int GetLibType() const { return m_nLibType; }
    void HideButtons();
    qint64 GetReportedLib() const { return m_reportedLib; }
    TreeModel* GetModel() const { return m_pModel; }

    void OnServiceEvent(CEventBean* event) override;

signals:
    // The library pressed; -1 when the one last reported was removed.
    void query_lib(qint64 libId);
    void report_event(const CEventBean& event);

private slots:
    void OnReportEvent(const CEventBean& event);
    void OnPushTreeItemButton(long buttonId, QModelIndex& index);
    void OnMouseOverTreeButton(int buttonId);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private:
    void RefreshList(bool keepState);
    qint64 CurrentId() const;

    Ui::FaceLibList* ui;
    TreeModel* m_pModel = nullptr;
    int m_nLibType = 0;
    qint64 m_reportedLib = -1;
};
