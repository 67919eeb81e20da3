#pragma once
// A pane's playback controller, on the UI thread: keeps per-day caches of
// the recordings (per source), tags and locks of one channel, chooses the
// source and list to play, sends every blocking request to the pane's
// worker as a queued signal with a heap payload the worker owns, and turns
// the worker's answers (heap results it owns and frees) into signals for
// the pane and the page. It drives the pane's slider while one recording,
// a recording list or a local file plays, and marks clips and locks.

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

#include "records_playback.h"
#include "svc_types.h"
#include "video/payload_ledger.h"
#include "video/playback_types.h"

class QTimer;
class VideoPlayStatusBean;

class VideoPlaybackMgr : public QObject {
    Q_OBJECT

public:
    VideoPlaybackMgr(VideoPlayStatusBean* status, N_HWND hWnd, int paneIndex, QObject* parent = nullptr);
    ~VideoPlaybackMgr() override;

    // Heap requests are adopted into the worker's ledger (set by the pane);
    // answers arrive adopted into this one.
    void SetRequestLedger(PayloadLedger* ledger) { m_pRequests = ledger; }
    PayloadLedger* ResultLedger() { return &m_results; }

    // The channel played back, -1 when none.
    CHN_ID GetChannel() const { return lChnId; }
    // The source of the recording played, as the worker last reported it; 0 none.
    int GetRecordSource() const { return enPlaySrc; }
    int GetRecordType() const { return lRecordType; }
    void SetPaneIndex(int index) { nWndId = index; }
    int GetPaneIndex() const { return nWndId; }
    bool IsSliderMode() const { return bSliderMode; }
    bool IsSliderTimerActive() const;
    N_TIME_T GetCutBeginTime() const { return lCutBeginTime; }
    N_TIME_T GetLockBeginTime() const { return lLockBeginTime; }

    // ---- Recordings of a day and what to play ---------------------------
    void SearchRecord(CHN_ID chn, uint srcMask, int recordType, QDate day);
    // Cached: copies the day into `records`, emits reset_panel, true. Not
    // cached: asks the worker (all sources) and answers false.
    bool GetDayRecords(QDate day, SOURCE_RECORD_MAP& records);
    // The source to play: the one last played, else the first (centre,
    // device, backup) with a recording on the cached day; else unchanged.
    void GetPlaySrc(QDate& day, int& src);
    bool HasDayRecord(QDate& day, int& src);
    // True unless the remembered day holds a recording (for "No Video").
    bool DayHasNoRecord() const;
    void SearchAndPlay(CHN_ID chn, uint srcMask, int recordType, QDate day);
    void StartSearchAndPlay(CHN_ID chn, uint srcMask, int recordType, QDate day, N_HWND hwnd, int speed);
    void PlayRecord(N_TIME_T playTime, int src, int speed);
    // Slider mode: the slider follows the position within the span.
    void PlayRecordList(CHN_ID chn, RECORD_LIST& records, N_TIME_T begin, N_TIME_T end);
    void PlayRecordBean(CRecordBean& record);
    // cells: SMART_GRID_CELLS values; a copy goes to the worker.
    void RecordSmartSearch(CHN_ID chn, uint src, QDate day, const N_BOOL* cells, int sensitivity, bool smartOnly);
    void PlaySmartRecord(N_TIME_T playTime, int src);
    void GetPlayTime();
    QDate GetPlayDate();
    void SyncPlayTime(int src, N_TIME_T stdTime, N_TIME_T threshold, int speed);
    void SetSync(bool sync);
    void SetPlaySpeed(int speed);
    void PausePlay(bool pause);
    void RefreshPlayState();
    void StopSliderTimer();
    void ClosePlayback();

    // ---- Clip and lock marks, tags, locks, relayed searches ---------------
    // marking: first click true, second false. With useTime the given time
    // is the mark (synchronous play), else the window's play time.
    void RecordCut(bool marking, bool cancel, bool useTime, N_TIME_T time);
    void RecordLock(bool marking, bool cancel, bool useTime, N_TIME_T time);
    void AddTag(CPlaybackTagInfo& tag, uint src);
    void ModifyDelTag(CPlaybackTagInfo& tag, bool del, bool fromTagList);
    void SearchTags(QList<CHN_ID>& channels, uint src, N_TIME_T begin, N_TIME_T end, QString keywords);
    void GetDayTags(QDate day, RECORDTAG_LIST& tags);
    void SearchDayTags(CHN_ID chn, QDate day, uint src);
    void AddLock(CPlaybackLockInfo& lock);
    void DelLock(CPlaybackLockInfo& lock);
    void SearchLocks(QList<CHN_ID>& channels, uint src, N_TIME_T begin, N_TIME_T end);
    void GetDayLocks(QDate day, RECORDLOCK_LIST& locks);
    void SearchDayLocks(CHN_ID chn, QDate day, uint src);
    void SearchRecordLocal(QList<CHN_ID>& channels, N_TIME_T begin, N_TIME_T end);
    void SearchPicture(QList<CHN_ID>& channels, N_TIME_T begin, N_TIME_T end);
    void SearchAlarmRecord(QList<CHN_ID>& channels, uint srcMask, int recordType, N_TIME_T begin, N_TIME_T end);
    void SearchRecDailyStatus(uint src, CRecMonthInfo& info);

    // Stable orders by time (tags) and begin time (locks); a record goes
    // before the first one later than it.
    static void SortTagList(RECORDTAG_LIST& tags);
    static void SortLockList(RECORDLOCK_LIST& locks);
    static void InsertTagByTime(RECORDTAG_LIST& tags, const CPlaybackTagInfo& tag);
    static void InsertLockByTime(RECORDLOCK_LIST& locks, const CPlaybackLockInfo& lock);
    static void SortTagLists(CHN_TAG_MAP& map);
    static void SortLockLists(CHN_LOCK_MAP& map);

public slots:
    void OnFinishRecSearch(CHN_ID chn, int result, QDate day, SOURCE_RECORD_MAP* records);
    void OnFinishSmartSearch(CHN_ID chn, int result, QDate day, SOURCE_RECORD_MAP* common, SOURCE_RECORD_PAIR* smart,
        bool smartOnly);
    void OnFinishPlayback(int result, uint src);
    void OnFinishRecFilePlayback(CHN_ID chn, int result);
    void OnFinishSmartPlay(int result);
    void OnFinishGetPlayTime(N_TIME_T time);
    void OnTimeOut();
    // 0 to 1000 from the pane's slider.
    void OnSetPlayPos(int pos);
    // Plays a local ".ts" or ".mp4" file in the pane.
    void OnPlayFile(N_HWND hwnd, QString path);

    void OnFinishTagsSearch(int result, CHN_TAG_MAP* tags);
    void OnFinishTagSearch(int result, QDate day, RECORDTAG_LIST* tags);
    void OnFinishAddTag(int result, QDate day, CPlaybackTagInfo* tag);
    void OnFinishModifyDelTag(int result, QDate day, CPlaybackTagInfo* tag, bool del);
    void OnFinishModifyDelTag(int result, CPlaybackTagInfo* tag, bool del);
    void OnFinishLockSearch(int result, QDate day, RECORDLOCK_LIST* locks);
    void OnFinishLockSearch(int result, CHN_LOCK_MAP* locks);
    void OnFinishAddLock(int result, CPlaybackLockInfo* lock);
    void OnFinishDelLock(int result, CPlaybackLockInfo* lock);
    void OnFinishSearch(int result, CHN_RECORD_MAP* records);
    void OnFinishSearch(int result, CHN_SNAP_MAP* snaps);
    void OnFinishAlarmSearch(int result, CHN_SOURCE_RECORD_MAP* records);
    void OnFinshRecDailyStatus(CRecMonthResult* result);

signals:
    // To the worker (queued; the payloads are the worker's).
    void search_record(CHN_ID chn, QDate day, uint srcMask, int recordType);
    void search_and_playback(CSearchRecordInfo* info, uint srcMask, QDate day, N_HWND hwnd, int speed);
    void play_record(CHN_ID chn, RECORD_LIST* records, N_TIME_T playTime, uint src, int recordType, N_HWND hwnd,
        int speed);
    void play_record(CHN_ID chn, RECORD_LIST* records, N_TIME_T playTime, N_HWND hwnd, int speed);
    void play_record(CRecordBean* record, N_HWND hwnd, int speed);
    void record_smartsearch(CHN_ID chn, QDate day, uint src, N_HWND hwnd, N_BOOL* cells, int sensitivity,
        bool smartOnly);
    void play_smartrecord(CHN_ID chn, N_TIME_T playTime, uint src, N_HWND hwnd);
    void get_play_time(N_HWND hwnd);
    void sync_play_time(N_HWND hwnd, N_TIME_T stdTime, N_TIME_T threshold, int speed);
    void set_play_speed(N_HWND hwnd, int speed);
    void set_play_pos(N_TIME_T time, N_HWND hwnd);
    void pause_play(N_HWND hwnd, bool pause);
    void sig_setsync(bool sync);
    void add_tag(CPlaybackTagInfo* tag, uint src);
    void modify_del_tag(CPlaybackTagInfo* tag, bool del, bool noDate);
    void search_tags(QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end, uint src, QString keywords);
    void search_tags(CHN_ID chn, QDate day, uint src);
    void add_lock(CPlaybackLockInfo* lock);
    void del_lock(CPlaybackLockInfo* lock);
    void search_locks(QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end, uint src);
    void search_locks(CHN_ID chn, QDate day, uint src);
    void search_record_local(QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end);
    void search_picture(QList<CHN_ID>* channels, N_TIME_T begin, N_TIME_T end);
    void search_alarmrec(CSearchRecordInfo* info, uint srcMask);
    void searchrec_dailystatus(uint src, CRecMonthInfo* info);

    // To the pane.
    void set_err_msg(int code);
    void reset_panel();
    void sig_norecord();
    // 0 to 1000: the position in per mille; -1: slider mode ended.
    void refresh_slider(int value);
    void smartplay_success();
    void record_cut(N_TIME_T begin, N_TIME_T end);

    // To the page (arguments by reference or pointer are valid during the emission).
    void refresh_play_time(N_TIME_T time, int paneIndex);
    void finish_playback(RECORD_SRC_E src, int paneIndex);
    void finish_playback();
    void refresh_record(QDate& day, SOURCE_RECORD_MAP* records, int paneIndex);
    void finish_setchannel();
    void finish_close_playback();
    void setDownloadBeginTime(N_TIME_T time, int paneIndex);
    void resetDownloadStatus(int paneIndex);
    void setRecordLockBeginTime(N_TIME_T time, int paneIndex);
    void record_Lock(N_TIME_T begin, N_TIME_T end);
    void setBtnLockStatus(bool on);
    void refresh_recordTags(QDate day, RECORDTAG_LIST& tags, int paneIndex);
    void refresh_recordTags(CHN_TAG_MAP& tags);
    void add_taginfo(CPlaybackTagInfo& tag, int paneIndex);
    void finish_tag_modify(CPlaybackTagInfo& tag, bool del);
    void refresh_recordLocks(QDate day, RECORDLOCK_LIST& locks, int paneIndex);
    void refresh_recordLocks(CHN_LOCK_MAP& locks);
    void add_lockinfo(CPlaybackLockInfo& lock, int paneIndex);
    void finish_del_lock(int paneIndex, CPlaybackLockInfo& lock);
    void refresh_record(CHN_RECORD_MAP& records);
    void refresh_picture(CHN_SNAP_MAP& snaps);
    void refresh_alarmrecord(CHN_SOURCE_RECORD_MAP* records);
    void refresh_dailyrecresult(CRecMonthResult& result);

private:
    template <class T>
    T* Send(T* payload)
    {
        return m_pRequests ? m_pRequests->Adopt(payload) : payload;
    }
    // An answer taken over from the ledger; freed by the caller's unique_ptr.
    template <class T>
    T* Receive(T* payload)
    {
        if (payload)
            m_results.Release(payload);
        return payload;
    }
    // A relayed answer taken over by value (empty when none came).
    template <class T>
    T TakeOver(T* payload)
    {
        std::unique_ptr<T> owned(Receive(payload));
        return owned ? std::move(*owned) : T();
    }
    using DaySearch = void (VideoPlaybackMgr::*)(CHN_ID, QDate, uint);
    // The cached day into `out`, else a centre search of it.
    template <class List>
    void GetCachedDay(std::map<QDate, List>& cache, QDate day, List& out, DaySearch search);
    // After an add: the cached day gains the record; a day never read is
    // read whole (a list of the new record alone would hide the others).
    // True when the day was cached.
    template <class List, class Record, class Insert>
    bool AddToCachedDay(std::map<QDate, List>& cache, QDate day, const Record& record, Insert insert,
        DaySearch search);
    void ShowIfFailed(int code) const;
    bool IsPlaybackType() const;
    int PlayType() const;
    // The window's play time; false when the library has none.
    bool AskPlayTime(N_TIME_T& time) const;
    // The mark of a click: the given time, or the window's play time.
    bool MarkTime(bool useTime, N_TIME_T given, N_TIME_T& time) const;
    // The steps both markings share; true with the ordered span after a
    // valid second click.
    bool MarkClick(bool marking, bool useTime, N_TIME_T given, N_TIME_T& begin,
        const std::function<void(bool)>& setFlag, const std::function<void()>& cancelOther,
        const std::function<void(N_TIME_T)>& announce, N_TIME_T& spanBegin, N_TIME_T& spanEnd);
    void CancelCutMark();
    void CancelLockMark();
    void ShowFailure(int code) const;
    void ShowInfo(const QString& text) const;
    void SetSliderMode(bool on) { bSliderMode = on; }

    N_HWND hWnd;
    int nWndId;
    CHN_ID lChnId = -1;
    int enPlaySrc = 0;
    int lRecordType = RECORD_TYPE_ALL;
    VideoPlayStatusBean* pStatus;
    QDate oDate;
    N_TIME_T lCutBeginTime = -1;
    N_TIME_T lLockBeginTime = -1;
    std::map<QDate, RECORDTAG_LIST> mapTags;
    std::map<QDate, RECORDLOCK_LIST> mapLocks;
    std::map<QDate, SOURCE_RECORD_MAP> mapRecords;
    QTimer* pTimer = nullptr;
    CRecordBean oRecord;
    bool bSliderMode = false;

    PayloadLedger m_results;
    PayloadLedger* m_pRequests = nullptr;
};
