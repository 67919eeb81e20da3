#pragma once
// "Copy To": the cameras (for a camera source) or devices (for a device
// source) a linkage may be copied to, with check boxes; the checked ones come
// back as device ids. The source itself and its cameras are not offered.

#include <QList>

#include "kit/dialog_ex.h"

class CDeviceBean;

namespace Ui {
class CopyAlarmCfgDlg;
}

class CopyAlarmCfgDlg : public DialogEx {
    Q_OBJECT

public:
    // `sourceDevId`: the device whose linkage is copied.
    explicit CopyAlarmCfgDlg(qint64 sourceDevId, QWidget* parent = nullptr);
    ~CopyAlarmCfgDlg() override;

    // Device mode shows the device tree, camera mode the camera tree.
    void SetMode(bool device);
    bool IsDeviceMode() const { return m_bDevice; }
    // The devices checked in the shown tree, each once, in tree order.
    void GetSelectedIds(QList<qint64>& ids) const;

    static bool FilterDevice(const CDeviceBean* dev);

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    QList<qint64> CheckedOf(bool device) const;

    Ui::CopyAlarmCfgDlg* m_pUi;
    bool m_bDevice = false;
    static qint64 s_sourceDevId;
};
