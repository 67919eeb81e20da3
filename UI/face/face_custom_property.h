#pragma once
// The custom attributes of library members: one node each with Edit and
// Enable or Disable; reloads when the service reports new definitions.

#include <QModelIndex>
#include <QWidget>

#include "common/queued_records.h"
#include "observer.h"
#include "records_event.h"

class TreeModel;

namespace Ui {
class FaceCustomProperty;
}

class FaceCustomProperty : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit FaceCustomProperty(QWidget* parent = nullptr);
    ~FaceCustomProperty() override;

    void Refresh();
    TreeModel* GetModel() const { return m_pModel; }

    void OnServiceEvent(CEventBean* event) override;

    enum Button { BtnEdit = 0, BtnEnable = 1, BtnDisable = 2 };

signals:
    void report_event(const CEventBean& event);

private slots:
    void OnReportEvent(const CEventBean& event);
    void OnPushTreeItemButton(long buttonId, QModelIndex& index);
    void OnMouseOverTreeButton(int buttonId);

private:
    void LoadTree();

    Ui::FaceCustomProperty* ui;
    TreeModel* m_pModel = nullptr;
};
