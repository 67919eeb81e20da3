#pragma once
// One LED area drawn on the wall canvas: its text in its font, colours,
// alignment and transparency, scaled to the canvas; moved and resized like a
// window. Its bar offers Disable or Enable, Edit and Close, or shows the
// area's pixels while the LED dialog is open. It asks the canvas for
// everything it changes.

#include "records_wall.h"
#include "wall/wall_led_font_info.h"
#include "wall/wall_pane_base.h"

class QLabel;
class WallPaneLedStatus;
namespace Ui {
class WallLedPane;
}

class WallLedPane : public WallPaneBase {
    Q_OBJECT

public:
    WallLedPane(int* maxX, int* maxY, QWidget* parent);
    ~WallLedPane() override;

    void SetLedInfo(CVideoWallLEDBean led);
    void SetTransparency(const CVideoWallLEDBean& led);
    void SetTextAlignment(const CVideoWallLEDBean& led);
    void SetLedEnabled(bool enabled);
    void RefreshGeometry();
    void RefreshFont();
    void RefreshStatus();

    COMMON_ID m_ledId = -1;
    bool IsLedEnabled() const { return m_bEnabled; }
    QLabel* TextLabel() const;
    WallPaneLedStatus* StatusBar() const { return m_pStatus; }

    // The alpha a transparency (percent) leaves.
    static int AlphaOf(int transparency) { return 255 - transparency * 255 / 100; }

signals:
    void led_moved(COMMON_ID ledId, QRect& area);
    void led_closed(COMMON_ID ledId);
    void led_edited(COMMON_ID ledId);
    void led_enabled(COMMON_ID ledId, bool enable);
    void cal_RealPointSize(int sizeCode, double& size);

public slots:
    void OnClose();
    void OnEdit();
    void OnDisable();
    void OnShowCoord(bool show);

protected slots:
    void OnLedMoved(QRect& area);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::WallLedPane* ui;
    WallPaneLedStatus* m_pStatus = nullptr;
    CVideoWallFontInfo m_font;
    bool m_bEnabled = true;
    bool m_bShowCoord = false;
    bool m_bHover = false;
};
