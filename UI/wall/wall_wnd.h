#pragma once
// A wall as a grid of its screens: which decoding channel is bound to which
// screen, which screens are selected, which rectangles of screens are spliced
// into one window, and how that picture becomes the wall's windows. The wall
// definition dialog binds here, the splice dialog splices here, and the Screen
// Control tab shows each wall's screens here.

#include <QHash>
#include <QList>

#include <atomic>
#include <list>
#include <map>

#include "kit/waitingdlg.h"
#include "observer.h"
#include "records_device.h"
#include "records_event.h"
#include "records_wall.h"

class QGridLayout;
class WallCfgPane;
namespace Ui {
class WallWnd;
}

class WallWnd : public WaitTaskWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    static constexpr int kMaxSide = 36;
    static constexpr int kUnits = WALL_POS_UNITS_PER_SCREEN;

    explicit WallWnd(QWidget* parent = nullptr);
    ~WallWnd() override;

    void SetWallInfo(const CVideoWallInfo& wall);
    CVideoWallInfo GetWallInfo() const { return m_wall; }
    const CADUCapability& GetCap() const { return m_cap; }
    // The wall's output format; the owner may change it in place.
    int WallFormat() const { return m_wall.screenFormat; }
    void SetWallFormat(int fmt) { m_wall.screenFormat = fmt; }
    void SetConfigMode(bool on);

    void BindChannel(bool bind, CHN_ID chnId);
    // Binds the free channels of the list to the screens in row-major order;
    // a screen takes the next channel only once the previous one was bound.
    void AutoBind(const std::list<CHN_ID>& channels);
    void UnbindAll();
    void GetBindInfo(std::map<long long, long long>& bindings) const;
    void GetScreenResolution(std::map<long long, int>& formats) const;

    void SpliceScreens();
    void UnspliceScreen();
    void GetSpliceState(bool& supported, bool& spliced, bool& enabled) const;
    // Reads the wall's windows; the service's code (the loaded windows kept on failure).
    int LoadSpliceWnd(WALL_ID wallId);
    int LoadSpliceWnd() { return LoadSpliceWnd(m_wall.id); }
    void ShowSpliceWnd();
    void SetSpliceWnd(const std::list<CVideoWallSceneWndBean>& wnds);
    // Turns the grid into windows; mode 2 keeps them, other modes write them.
    // 0, or the code of the failed write (shown, and the wall's windows read again).
    int SaveSpliceWnd(WALL_ID wallId, int mode);
    std::list<CVideoWallSceneWndInfo> GetSpliceWnd() const;

    // A drag gesture over the grid is in progress (its drop completes it).
    void SetDragging(bool on) { m_bDrag = on; }
    // The cell of a row and column; null outside the wall.
    WallCfgPane* Cell(int row, int column) const;
    QList<WallCfgPane*> Selection() const { return m_selection; }

    // Channel and device of a caption; within a caption pass each is read once.
    bool LookupChannel(CHN_ID chnId, CChannelBean& chn, CDeviceBean& dev) const;
    // Service reads made for captions so far (channel and device lookups).
    int LookupCount() const { return m_nLookups; }
    // Recomputes every caption in one pass.
    void RefreshCaptions();

    void OnServiceEvent(CEventBean* event) override;

signals:
    void select_changed();
    void bind_status_changed();

public slots:
    void OnCfgPaneSelected(WallCfgPane* pScreen, bool bMultiSel);
    void GetChannelStatus(CHN_ID lChlId, qint32& lChlStatus);
    void RestoreSplicedScreen(WallCfgPane* pScreen);
    void OnStartPos(int row, int column);
    void OnEndPos(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void OnCaptionsDue();

private:
    void ClearCells();
    void SpliceRect(int row, int column, int colSpan, int rowSpan);
    void UnmarkSelection();
    void CompleteDrag();
    void SwapCells();
    void ShowWindowsAsSplices();
    static bool IsMultiScreen(const CVideoWallSceneWndInfo& wnd);

    Ui::WallWnd* ui;
    QGridLayout* m_pGrid = nullptr;
    WallCfgPane* m_cells[kMaxSide][kMaxSide] = {};
    QList<WallCfgPane*> m_selection;
    CVideoWallInfo m_wall;
    CADUCapability m_cap;
    std::list<CVideoWallSceneWndBean> m_loaded;
    std::list<CVideoWallSceneWndInfo> m_result;
    int m_nLaidRows = 1;
    int m_nLaidCols = 1;
    bool m_bDrag = false;
    bool m_bConfigMode = false;
    int m_nStartRow = -1;
    int m_nStartCol = -1;
    int m_nEndRow = -1;
    int m_nEndCol = -1;
    // Decoder events collapse into one caption pass.
    std::atomic<bool> m_captionsDue { false };
    struct Lookup {
        bool found = false;
        CChannelBean chn;
        CDeviceBean dev;
    };
    mutable QHash<CHN_ID, Lookup>* m_pPass = nullptr;
    mutable int m_nLookups = 0;
};
