#pragma once
// "Edit Item": one camera entry's keyboard number and stream type.

#include <QList>

#include "kit/dialog_ex.h"
#include "records_netkb.h"

class CustomEdit;
class QComboBox;
class QLineEdit;
class QPushButton;

class KeyboardCamModifyDlg : public DialogEx {
    Q_OBJECT

public:
    explicit KeyboardCamModifyDlg(QWidget* parent = nullptr);

    // The entry and the numbers of every entry (its own included).
    void SetInfo(const CNetKBCameraInfo& entry, const QList<int>& takenNumbers);

signals:
    void sendCurrentCamInfo(const CNetKBCameraInfo& entry);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CustomEdit* m_pNumber;
    QLineEdit* m_pName;
    QComboBox* m_pStreams;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
    QList<int> m_taken;
    long long m_cameraId = -1;
    int m_startNumber = -1;
};
