#pragma once
// Voice broadcast: the channel tree with ticks on the left; on the right the
// broadcast list (each channel with its state and audio switch), Delete and
// the control bar in broadcast mode. While idle the list follows the ticks;
// while a broadcast runs it follows the library's voice states, and tick
// changes go to the library.

#include <QWidget>

#include <atomic>
#include <list>

#include "observer.h"
#include "records_device.h"
#include "records_video.h"
#include "svc_codes.h"

class BroadcastPanel;
class IntercomPlayCtrl;
class QShowEvent;
class QTableWidget;

namespace Ui {
class BroadcastForm;
}

class BroadcastForm : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit BroadcastForm(QWidget* parent = nullptr);
    ~BroadcastForm() override;

    // User-interface thread; the caller keeps the record.
    void UpdateVoiceStatus(const CVoiceStateInfo& state);
    // Stops the broadcast, reloads the tree, forgets the list.
    void ResetForm();
    // Library thread: groups 1 and 0.
    void OnServiceEvent(CEventBean* event) override;

    BroadcastPanel* GetPanel() const;
    IntercomPlayCtrl* GetPlayCtrl() const;
    QTableWidget* GetTable() const;

    enum Column { COL_CHECK, COL_NO, COL_NAME, COL_TYPE, COL_STATUS, COL_AUDIO, COL_DELETE, COL_COUNT };

signals:
    void report_event();
    void update_broadcast(CHN_ID chn);

public slots:
    void OnSelChanged();
    void OnModifyList();
    void InsertRow(const CBatchTaskResult& result);
    void OnDelChn();
    void OnComboxSelChanged(int index);
    void OnCtrlBroadcast(bool start);
    void OnSetMute(bool micOff);
    void OnSetSilent(bool outputOff);
    void OnSetMicVolTimer(int value);
    void OnSetMicVol();
    void OnSetSpeakerVol(int value);
    void RefreshStatus();
    void on_btnDel_clicked();
    void OnReportEvent();
    void OnRefreshBroadcast();
    void OnUpDateBroadCast(CHN_ID chn);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ClearTable();
    void RefreshAudioCell(int row, const CBatchTaskResult& result);
    void RefreshStatusCell(int row, int result);
    // The table row of a cell widget; -1, logged, when none.
    int RowOfCellWidget(QWidget* cell) const;
    void ApplyChecks(QList<CHN_ID>& channels);
    bool IsRequestPending();
    bool ConfirmTalkInUse();
    static void ShowFailure(int code);
    // The Type cell: what kind of device the speaker belongs to.
    static QString TypeText(const CChannelBean& chn, const CDeviceBean& owner);

    Ui::BroadcastForm* ui;
    CVoiceStateInfo m_voiceState;
    // Read on the library thread: a broadcast runs with channels.
    std::atomic<bool> m_bBroadcastRuns { false };
    bool m_refreshPending = false;
    bool m_micVolumeGate = true;
    int m_pendingMicVolume = 0;
    std::list<tagEventGroup> m_eventGroups;
    QList<CHN_ID> m_keptChannels;
};
