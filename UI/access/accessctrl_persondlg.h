#pragma once
// "Personal Info": adds an access-control person (id -1) or edits one. The
// dialog writes the person itself and is accepted only once the service took
// the record. A person that cannot be read is reported and the dialog does
// not open, so that nothing half-read is ever written back.

#include "kit/dialog_ex.h"
#include "records_access.h"
#include "svc_types.h"

class QButtonGroup;

namespace Ui {
class AccessCtrlPersonDlg;
}

class AccessCtrlPersonDlg : public DialogEx {
    Q_OBJECT

public:
    AccessCtrlPersonDlg(COMMON_ID personId, QWidget* parent = nullptr);
    ~AccessCtrlPersonDlg() override;

    // Puts the record into the fields.
    void ShowPerson();
    // False after a failed read in edit mode.
    bool IsLoaded() const { return m_bLoaded; }
    const CAcsPerson& GetPerson() const { return m_person; }

public slots:
    // Rejected at once, without showing, when the person could not be read.
    int exec() override;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::AccessCtrlPersonDlg* ui;
    QButtonGroup* m_pGender;
    bool m_bAdd;
    bool m_bLoaded = true;
    CAcsPerson m_person;
};
