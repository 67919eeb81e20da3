#pragma once
// One pane of the view editor: the resource bound to it (a live channel or a
// sequence resource), its caption, drops from the channel and sequence
// trees, and a close button while the pointer is over a bound pane.

#include <QList>
#include <QWidget>

#include "records_view.h"
#include "svc_types.h"

class QLabel;
class QMimeData;
class WallGrid;
class WallPaneStatus;

class ViewConfigPane : public QWidget {
    Q_OBJECT

public:
    explicit ViewConfigPane(QWidget* parent = nullptr);

    void SetViewRes(const CViewRes& res);
    CViewRes GetViewRes() const { return m_res; }
    void SetPaneIndex(int index) { m_nIndex = index; }
    int GetPaneIndex() const { return m_nIndex; }
    void SetBound(bool bound) { m_bBound = bound; }
    bool IsBound() const { return m_bBound; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    QString GetText() const { return m_text; }
    WallPaneStatus* GetOverlay() const { return m_pOverlay; }

    // What a drag from the trees carries: accepted or not, and the drop itself.
    static bool AcceptsDrag(const QMimeData* mime);
    void DropData(const QMimeData* mime);

signals:
    void bind_res(ViewConfigPane* pane, CViewRes res);
    void sel_pane(ViewConfigPane* pane);
    void del_res(CViewRes res);
    void batch_add(QList<CHN_ID>& ids, int stream, int paneIndex);

public slots:
    void OnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void RefreshText();
    void RefreshStyle();
    void ElideText();
    void PlaceOverlay();

    WallGrid* m_pFrame = nullptr;
    QLabel* m_pLabel = nullptr;
    WallPaneStatus* m_pOverlay = nullptr;
    bool m_bSelected = false;
    bool m_bBound = false;
    QString m_text;
    CViewRes m_res;
    int m_nIndex = 0;
};
