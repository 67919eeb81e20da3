#pragma once
// The OSD tab's live preview. The service library renders the channel into
// the widget's native window and draws the eight OSD areas it is handed by
// address; the operator picks an area and drags it, and its new place is
// reported in OSD units (0 to 9999 across and down the picture).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "records_osd.h"
#include "svc_types.h"

class QAction;
class QMenu;

class CVideoWidget : public QWidget {
    Q_OBJECT

public:
    explicit CVideoWidget(QWidget* parent = nullptr);

    // Plays the main stream into hwnd and hands the library the areas; 0.
    int PlayLive(qint64 chnId, void* hwnd);
    // Stops the preview (GPU drawing off first when the client draws on the GPU).
    void StopLive(void* hwnd);
    // Area `index` (0 to 7) at `pos` (OSD units) with its text and show flag.
    void SetOsdArea(quint64 index, QPoint pos, const QString& text, int show);
    void SetAreaPos(quint64 index, QPoint pos);

    // Conversions at a picture size; rounded half away from zero.
    static QPoint ToPixels(QPoint osd, int width, int height);
    static QPoint ToOsdUnits(QPoint pixels, int width, int height);

    const COSDArea& Area(int index) const { return m_osdAreas[index]; }
    QPoint AreaPos(int index) const { return m_ptAreaPos[index]; }
    bool IsNormal() const { return m_bNormal; }

signals:
    void sigAreaPosChanged(ulong area, QPoint pos);

public slots:
    void m_FullScreen_slot();
    void m_RestoreScreen_slot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void MoveArea(int index);

    bool m_bNormal = true;
    QAction* m_pFullScreenAct = nullptr;
    QAction* m_pExitFullScreenAct = nullptr;
    QMenu* m_pMenu = nullptr;
    QRect m_rcFrame;
    QPoint m_ptLast;
    qint64 m_nCurArea = -1;
    QPoint m_ptAreaPos[OSD_PREVIEW_AREAS];
    COSDArea m_osdAreas[OSD_PREVIEW_AREAS]; // shared with the library: never moves
    QSize m_normalMin; // the size limits in the tab, kept while full screen
    QSize m_normalMax;
};
