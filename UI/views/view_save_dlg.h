#pragma once
// "Save View": into the record on screen ("Save (name)") or as a new record
// under a typed name of 1 to 20 characters ("Save As"). It saves nothing
// itself; the caller reads the choice.

#include "kit/dialog_ex.h"

class CustomEdit;
class QButtonGroup;
class QRadioButton;

class ViewSaveDlg : public DialogEx {
    Q_OBJECT

public:
    static constexpr int kMaxNameLength = 20;

    explicit ViewSaveDlg(QWidget* parent = nullptr);

    // The record on screen: an id of 0 or below offers only "Save As".
    void SetCurView(qint64 id, const QString& name);
    // True with the typed name when "Save As" was chosen.
    bool GetSaveAsName(QString& name) const;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    QButtonGroup* m_pGroup = nullptr;
    QRadioButton* m_pSave = nullptr;
    QRadioButton* m_pSaveAs = nullptr;
    CustomEdit* m_pName = nullptr;
};
