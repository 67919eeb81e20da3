#pragma once
// The "Status" window of the encoding device tab: every recorder and IP
// camera with type, address, online state, recording and (recorders) disks;
// a device row opens into its cameras. Recording and disks are polled by the
// refresh thread; the window refreshes on demand, when shown, and every N seconds.

#include <QList>

#include "device/dev_status_bean.h"
#include "kit/dialog_ex.h"

class DevStatusViewDelegate;
class EncodeDevStatusModelEx;
class QLabel;
class QTimer;
class RefreshStatusThread;

namespace Ui {
class CStatusWindow;
}

class CStatusWindow : public DialogEx {
    Q_OBJECT

public:
    explicit CStatusWindow(QWidget* parent = nullptr);
    ~CStatusWindow() override;

    // Rebuilds the rows and starts polling.
    void Refresh();
    void StartRefreshThread();
    void ShowDeviceRows();

    const QList<CDevStatusBean>& GetShownRows() const { return m_shownRows; }
    const QList<CDevStatusBean>& GetAllRows() const { return m_allRows; }
    EncodeDevStatusModelEx* GetModel() const { return m_pModel; }
    RefreshStatusThread* GetRefreshThread() const { return m_pThread; }
    QTimer* GetRefreshTimer() const { return m_pTimer; }
    // The disk tool tip, shown only over a disk cell.
    QLabel* GetDiskTip() const { return m_pDiskTip; }

public slots:
    void OnRecStatusChanged(QString strDevCode, bool bRecording);
    void OnDiskChanged(qint64 lDevId, CDiskListInfo info);
    void OnExpandRow(int nRow);
    void mouseEnterDevView(const QModelIndex& index);
    void OnAutoRefresh();

protected:
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnClickBtnRefresh();
    void on_checkBox_clicked();
    void on_spinBox_valueChanged(int nValue);
    void OnClickBtnCancel();

private:
    void HideDiskTip();

    Ui::CStatusWindow* ui;
    QTimer* m_pTimer;
    EncodeDevStatusModelEx* m_pModel;
    StatusRows::CameraMap m_devices;
    QList<CDevStatusBean> m_shownRows;
    QList<CDevStatusBean> m_allRows;
    RefreshStatusThread* m_pThread;
    DevStatusViewDelegate* m_pDelegate;
    QLabel* m_pDiskTip;
};
