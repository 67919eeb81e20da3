#pragma once
// "Select Camera/Device to Link": the cameras and devices that may still be
// linked to an alarm, each tree with check boxes; the checked ones come back
// as device ids.

#include <QList>

#include "kit/dialog_ex.h"

class CDeviceBean;
class QTabWidget;

namespace Ui {
class AddAlarmSourceDlg;
}

class AddAlarmSourceDlg : public DialogEx {
    Q_OBJECT

public:
    // `existIds`: the devices already linked, which are not offered again.
    AddAlarmSourceDlg(const QList<qint64>& existIds, QWidget* parent = nullptr);
    ~AddAlarmSourceDlg() override;

    // The devices of the checked cameras, then the checked devices, each once.
    void GetSelectedIds(QList<qint64>& ids) const;

    // Whether the device, or a camera of it, may be offered: online, not a
    // single camera, not linked yet.
    static bool FilterDevice(const CDeviceBean* dev);

    // The devices the newest dialog was opened with (the filter's data).
    static QList<qint64> s_oExistIdList;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::AddAlarmSourceDlg* m_pUi;
    QTabWidget* m_pTabs;
};
