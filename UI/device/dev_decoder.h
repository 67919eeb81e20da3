#pragma once
// The decoding device tab: the registered decoders with type and status, a
// context menu, search and, below a divider, the discovery panel for "ADU"
// decoders. At most 32 decoders are registered; every device event reloads.

#include <QList>

#include "kit/waitingdlg.h"
#include "observer.h"
#include "records_device.h"
#include "records_event.h"

class DecoderDevModelEx;
class DevSearchForm;
class QAction;
class QTableView;

namespace Ui {
class DevDecoder;
}

class DevDecoder : public WaitTaskWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit DevDecoder(QWidget* parent = nullptr);
    ~DevDecoder() override;

    // Add, Configuration, Delete and Edit need permission 28.
    void UpdatePermission();
    void SetSearchPanelVisible(bool shown);
    void LoadDevices();

    void OnServiceEvent(CEventBean* event) override;

    const QList<CDeviceBean>& GetDevices() const { return m_devices; }
    DecoderDevModelEx* GetModel() const { return m_pModel; }
    QTableView* GetTableView() const;
    DevSearchForm* GetSearchForm() const;
    QAction* GetConfigAction() const { return m_pConfigAction; }
    // The menu a right click offers for the current row (empty for an offline one).
    QList<QAction*> ContextActions() const;

signals:
    void update_signal();

protected:
    void OnTaskDone(int result, TaskThread* thread) override;

private slots:
    void addToGroup_slot(ORG_ID groupId, QList<CDeviceBean>& devices);
    void mouseEnterRecView(const QModelIndex& index);
    void onTableViewHeaderClicked(int column);
    void onFilter(const QString& text);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnEdit_clicked();
    void on_oTableView_doubleClicked(const QModelIndex& index);
    void on_btnCfg_clicked();
    void OnUpdate();
    void on_remoteCfg();
    void show_ViewContextMenu(const QPoint& pos);
    void on_pushButton_clicked();

private:
    Ui::DevDecoder* ui;
    QList<CDeviceBean> m_devices;
    DecoderDevModelEx* m_pModel;
    QAction* m_pConfigAction;
};
