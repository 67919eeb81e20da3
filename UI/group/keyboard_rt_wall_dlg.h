#pragma once
// "Add Item": the decoding devices with the walls they drive that have no
// keyboard number yet (offline devices show no walls); the checked walls get
// numbers from the service.

#include "kit/dialog_ex.h"

class QPushButton;
class TreeModel;
class TreeViewEx;

class Keyboard_RTWall_Dlg : public DialogEx {
    Q_OBJECT

public:
    explicit Keyboard_RTWall_Dlg(QWidget* parent = nullptr);

    void LoadTree();
    TreeModel* GetTreeModel() const { return m_pModel; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    TreeViewEx* m_pTree;
    TreeModel* m_pModel;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
};
