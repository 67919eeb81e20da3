#pragma once
// The "Realtime Statistics" tab of the people-counting page. The operator
// ticks counting channels of one device; the tab asks the library for
// today's counts at once and every 30 s, shows entered, left and remaining
// people and hands each set of totals to the chart; at midnight the day moves
// on. Beside them live panes (screen 7) play channels opened from the same
// tree, and the whole tab can go full screen.
//
// The tab also holds, as statics, the record of which channels the panes of
// screen 7 play: the panes write it, the channel tree marks from it.

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <list>

#include "kit/page_form.h"
#include "records_passenger.h"
#include "svc_types.h"

class IRealChart;
class LiveVideoManager;
class PassengerRealChnPanel;
class PassengerRealPlayCtrl;
class PlayingChannelRegistry;
class QTimer;

namespace Ui {
class PassengerReal;
}

class PassengerReal : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 30000;
    static constexpr int kProgressMs = 1000;

    explicit PassengerReal(QWidget* parent = nullptr);
    ~PassengerReal() override;

    // The ticks are bound to no device any more.
    void ForgetDevice();
    // Back to the empty tab: panes closed, counting and searching stopped,
    // nothing ticked, counters "--".
    void ResetPage();

    // Which panes of screen 7 play which channel. A change asks the channel
    // trees for one refresh 500 ms later.
    static void AddPlayingChn(CHN_ID chn, N_HWND hWnd);
    static void RemovePlayingPane(N_HWND hWnd);
    static bool IsPlayingChn(CHN_ID chn);
    static PlayingChannelRegistry* PlayingRegistry();
    // The tree of the last tab built; null once that tab is gone.
    static PassengerRealChnPanel* RegisteredPanel();

    // The totals of a search's records (their first 24 entries); never more
    // left than entered. Stamped with the library's clock.
    static CPassengerRealData CalcRealData(const std::list<CTrafficStatisticsData>& records);

    bool IsFullScreen() const { return m_bFullScreen; }
    qint64 CurrentDeviceId() const { return m_lCurDevId; }
    const QSet<CHN_ID>& CountedChannels() const { return m_countedSet; }
    const CTrafficStatisticsCond& Condition() const { return m_cond; }
    long long SearchHandle() const { return m_lHandle; }
    bool IsSearching() const;
    bool IsCounting() const;
    PassengerRealChnPanel* ChannelPanel() const;
    LiveVideoManager* VideoGrid() const;
    PassengerRealPlayCtrl* PlayCtrl() const;
    IRealChart* Chart() const { return m_pChart; }
    // The time texts under the chart's ends and the tree's side (renamed for the style sheet).
    QString AxisTimeText(bool end) const;
    QWidget* TreeSide() const;

signals:
    void real_full_screen(TAB_PAGE_E page, bool on);
    void play_streams(QList<qint32> streams, int stream);
    void close_streams(QList<qint32> streams);

private slots:
    void OnFullScreen();
    void OnFullScreenTimeout();
    void OnSelChanged();
    void OnGetSearchProgress();
    void OnSearchPassengerReal();
    void OnStopSearchData();
    void OnSearchTimeout();
    void OnUpdateXYlabels(QString strXlabel1, QString strXlabel2, quint32 ulYMinValue, quint32 ulYMaxValue);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildSearchCond();
    // Ends the running search, if any, with one stop.
    void StopRunningSearch();
    void ShowCounters(unsigned entered, unsigned left, unsigned remaining);
    void ClearCounters();
    void ShowFailure(int code);
    // The device a channel belongs to.
    static qint64 DeviceOf(CHN_ID chn);
    // The ticked channels the bound device holds.
    QList<CHN_ID> ChannelsOfBoundDevice(const QList<CHN_ID>& ticked) const;
    static void RegisterPanel(PassengerRealChnPanel* panel);

    Ui::PassengerReal* ui;
    IRealChart* m_pChart;
    QSet<CHN_ID> m_countedSet;
    QTimer* m_pRefreshTimer;
    QTimer* m_pProgressTimer;
    bool m_bFullScreen = false;
    CTrafficStatisticsCond m_cond;
    long long m_lHandle = 0;
    qint64 m_lCurDevId = -1;
};
