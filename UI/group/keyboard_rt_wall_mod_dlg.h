#pragma once
// "Edit Item": one wall entry's keyboard number.

#include <QList>

#include "kit/dialog_ex.h"
#include "records_netkb.h"

class CustomEdit;
class QLineEdit;
class QPushButton;

class KeyboardRTWallModDlg : public DialogEx {
    Q_OBJECT

public:
    explicit KeyboardRTWallModDlg(QWidget* parent = nullptr);

    // The entry and the numbers of every entry (its own included).
    void SetInfo(const CNetKBRTWallInfo& entry, const QList<int>& takenNumbers);

signals:
    void sendCurrentWallInfo(const CNetKBRTWallInfo& entry);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CustomEdit* m_pNumber;
    QLineEdit* m_pWall;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
    QList<int> m_taken;
    long long m_wallId = -1;
    int m_startNumber = -1;
};
