#pragma once
// The stream information window of one pane: frame rate, resolution, bit
// rate, compression and packet loss, refreshed every 2 s while it is shown.
// Its resolution and bit-rate rules also make the control bar's stream text.

#include <QWidget>

#include "svc_types.h"

class QTimer;

namespace Ui {
class VideoCameraInfo;
}

class VideoCameraInfo : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 2000;

    explicit VideoCameraInfo(QWidget* parent = nullptr);
    ~VideoCameraInfo() override;

    Ui::VideoCameraInfo* Form() const { return ui; }

    // Shows the pane's data and (re)starts the refresh; nothing while hidden.
    void UpdateInfo(CHN_ID chn, N_HWND hWnd, int paneIndex, int playType);

    // "MJPEG", "H.264", "H.265", else empty.
    static QString GetEncodeName(int code);
    // "<w>x<h>"; the text is untouched when the query fails.
    static int GetResolution(N_HWND hWnd, QString& text);
    // "<n>kbps" or "<x.xx>Mbps"; the text is untouched when the query fails.
    static int GetBitRate(N_HWND hWnd, QString& text);
    static QString BitRateText(long long bitsPerSecond);
    static QString PacketLossText(int hundredths);

public slots:
    void OnUpdateTimeout();
    void on_btnResetPLR_clicked();
    void on_btnCloseDlg_clicked();
    void closeWdtSlot();

signals:
    void wdtClosed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::VideoCameraInfo* ui;
    N_HWND m_hWnd = 0;
    CHN_ID m_chn = -1;
    int m_nPane = 0;
    int m_nPlayType = 0;
    QTimer* m_pTimer;
};
