#pragma once
// "Add Item": the camera groups with their online cameras that have no
// keyboard number yet (cloud cameras are never numbered); the checked ones
// get numbers from the service.

#include "kit/dialog_ex.h"

class QPushButton;
class TreeModel;
class TreeViewEx;

class Keyboard_Device_Dlg : public DialogEx {
    Q_OBJECT

public:
    explicit Keyboard_Device_Dlg(QWidget* parent = nullptr);

    void LoadTree();
    TreeModel* GetTreeModel() const { return m_pModel; }
    static QString GetCameraIcon(bool online);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_Filter(const QString& text);

private:
    TreeViewEx* m_pTree;
    TreeModel* m_pModel;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
};
