#pragma once
// "Import Camera": the online encoding devices with their cameras on the
// left (checkable, filterable), the camera groups with their members on the
// right. Imports the checked or all cameras into the group chosen on the
// right; members are renamed or taken out of their group there.

#include <list>

#include "kit/dialog_ex.h"
#include "records_devmgmt.h"

class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class GroupImport : public DialogEx {
    Q_OBJECT

public:
    // Node buttons of a member camera.
    static constexpr int kRenameButton = 100;
    static constexpr int kDeleteButton = 101;

    explicit GroupImport(QWidget* parent = nullptr);
    ~GroupImport() override;

    // Makes the group current on the right; nothing when it is not listed.
    void SetCurrentGroup(qint64 groupId);

    TreeModel* GetEncoderModel() const { return m_pEncModel; }
    TreeModel* GetGroupModel() const { return m_pGroupModel; }
    static QString GetCameraIconPath(bool online);

signals:
    void statusRefresh();

private slots:
    void on_btnImportSel_clicked();
    void on_btnImportAll_clicked();
    void onFilterEnc(const QString& text);
    void onFilterGroup(const QString& text);
    void OnPushTreeItemButton(long button, QModelIndex& index);
    void OnMouseOverTreeButton(int button);

private:
    void LoadEncoderTree();
    void LoadGroupTree();
    void ImportCameras(std::list<CCameraInfo>& cameras);

    TreeViewEx* m_pEncTree;
    TreeViewEx* m_pGroupTree;
    TreeModel* m_pEncModel;
    TreeModel* m_pGroupModel;
};
