#pragma once
// The editor of one library member's personal data and custom attribute
// values; the photo is shown, never changed. What the operator did not edit
// goes back as it was stored.

#include "kit/dialog_ex.h"
#include "records_face.h"

class QLabel;
class QLineEdit;

namespace Ui {
class FaceLibMemberDlg;
}

class FaceLibMemberDlg : public DialogEx {
    Q_OBJECT

public:
    FaceLibMemberDlg(qint64 libId, const CFaceInfo& member, QWidget* parent = nullptr);
    ~FaceLibMemberDlg() override;

    // The record OK sends (before the checks of the name and the ID number).
    CFaceInfo BuildRecord() const;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    void FillIdTypes();
    void ShowMember(const CFaceInfo& member);
    QLabel* PropertyLabel(int id) const;
    QLineEdit* PropertyEdit(int id) const;

    Ui::FaceLibMemberDlg* ui;
    qint64 m_libId;
    CFaceInfo m_member;
    bool m_birthParsed = false;
    bool m_birthEdited = false;
};
