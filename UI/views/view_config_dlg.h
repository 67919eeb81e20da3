#pragma once
// "View Info": creates or edits a saved view. Resources are bound to its
// panes by dragging channels or sequence resources onto them, or by "Batch
// Add" from the selected pane on; the trees mark what is bound, once per
// binding. The view is stored through the service on "OK".

#include <QList>

#include "kit/dialog_ex.h"
#include "records_view.h"
#include "video/video_layout.h"

class CustomEdit;
class LayoutManager;
class MulitLineEdit;
class PatrolList;
class PatrolPanel;
class QGridLayout;
class QPushButton;
class ViewConfigPane;
class ViewConfigPanel;
class ViewLayout;

class ViewConfigDlg : public DialogEx {
    Q_OBJECT

public:
    static constexpr int kPaneCount = 64;
    static constexpr int kSequencePermission = 12; // sees the sequence tree
    static constexpr int kSequenceEditPermission = 11; // may add, edit and delete sequences

    // Null: a new view; otherwise the dialog edits a copy of `view`.
    explicit ViewConfigDlg(const CViewBean* view, QWidget* parent = nullptr);
    ~ViewConfigDlg() override;

    ViewConfigPane* GetPane(int index) const { return m_panes.value(index); }
    ViewConfigPane* GetCurrentPane() const { return m_pCurPane; }
    ViewConfigPanel* GetChannelPanel() const { return m_pChannels; }
    PatrolPanel* GetPatrolPanel() const { return m_pPatrols; }
    PatrolList* GetList() const { return m_pList; }
    ViewLayout* GetLayoutStrip() const { return m_pLayoutStrip; }
    int GetLayout() const;
    int GetPaneCountOfLayout() const;

public slots:
    void OnBindRes(ViewConfigPane* pane, CViewRes res);
    void OnSelPane(ViewConfigPane* pane);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnSetLayout(VIDEO_LAYOUT_E layout);
    void OnChangeStream(void* pane, int stream);
    void OnChangePreset(void* pane, CHN_ID chnId, int preset);
    void OnDeleteAll(void* pane);
    void OnDragAdd(QList<CHN_ID>& ids, int stream, int paneIndex);
    void OnBatchAdd();
    void AddResItem(CViewRes res);
    void DelResItem(CViewRes res);

private:
    void BuildForm();
    void LoadView();
    void FillPanes(const QList<CHN_ID>& ids, int stream, int first);
    void CollectView();
    ViewConfigPane* PaneOf(void* pane) const;

    bool m_bAdd;
    CViewBean m_view;
    ViewConfigPane* m_pCurPane = nullptr;
    QList<ViewConfigPane*> m_panes;
    LayoutManager* m_pLayout = nullptr;
    QGridLayout* m_pGrid = nullptr;
    CustomEdit* m_pName = nullptr;
    MulitLineEdit* m_pDesc = nullptr;
    ViewConfigPanel* m_pChannels = nullptr;
    PatrolPanel* m_pPatrols = nullptr;
    QPushButton* m_pPatrolTitle = nullptr;
    ViewLayout* m_pLayoutStrip = nullptr;
    PatrolList* m_pList = nullptr;
};
