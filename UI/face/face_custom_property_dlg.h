/*
 * Declares the rename dialog, which edits only its own copy of the property, so the caller's
 * object never changes.
 */
#pragma once
// "Custom Attribute": an attribute's name.

#include "kit/dialog_ex.h"
#include "records_face.h"

namespace Ui {
class FaceCustomPropertyDlg;
}

class FaceCustomPropertyDlg : public DialogEx {
    Q_OBJECT

public:
    FaceCustomPropertyDlg(const CCustomProperty& property, QWidget* parent = nullptr);
    ~FaceCustomPropertyDlg() override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::FaceCustomPropertyDlg* ui;
    CCustomProperty m_property;
};
