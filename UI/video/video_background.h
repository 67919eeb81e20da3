#pragma once
// The pane's worker: lives on the pane's VideoBackThread and makes the
// blocking library calls of live play, stop, stream change, sound, two-way
// audio, preset recall and the hand-back of play events, one request at a
// time in the order the pane sent them. Requests and answers travel by queued
// signals; every request names the window handle or channel it concerns.

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include "svc_types.h"
#include "video/payload_ledger.h"
#include "video/playback_types.h"

class CEventBean;

class VideoBackground : public QObject {
    Q_OBJECT

public:
    explicit VideoBackground(QObject* parent = nullptr);
    // Frees the payloads of requests that were still queued when the thread
    // ended (they were never handled).
    ~VideoBackground() override;

    // A heap payload sent with a queued request becomes the worker's: the
    // slot frees it when it has used it, the destructor when it never ran.
    template <class T>
    T* Adopt(T* payload)
    {
        return m_payloads.Adopt(payload);
    }
    int PendingPayloadCount() const { return m_payloads.Count(); }

    // ---- Searches and recorded play -------------------------------------
    // Requests of the playback controller are adopted here (RequestLedger);
    // answers are adopted into the receiver's ledger before they are sent,
    // so a receiver destroyed with answers still queued frees them. Set both
    // before the worker moves to its thread.
    PayloadLedger* RequestLedger() { return &m_payloads; }
    void SetResultLedger(PayloadLedger* ledger) { m_pResultLedger = ledger; }
    bool IsSync() const { return m_bSync; }

public slots:
    void OnStopPlay(N_HWND hWnd);
    void OnStartIntercom(N_HWND hWnd);
    void OnStartIntercom(CHN_ID chn);
    void OnStopIntercom();
    void OnStartSound(N_HWND hWnd);
    void OnStopSound();
    void OnPlayLive(N_HWND hWnd, CHN_ID chn, int stream);
    void OnChangeStream(N_HWND hWnd, int stream);
    void OnGotoPreset(CHN_ID chn, int preset);
    void OnPlayEvent(N_HWND hWnd, CEventBean* event);

    // ---- Searches (the day search fans out over the sources) --------------
    void OnStartSearch(CHN_ID lChnId, QDate oDate, uint enSrc, int lType);
    void OnStartSearchLocalRec(QList<CHN_ID>* pList, N_TIME_T lBeginTime, N_TIME_T lEndTime);
    void OnStartSearchPic(QList<CHN_ID>* pList, N_TIME_T lBeginTime, N_TIME_T lEndTime);
    void OnSearchAndPlayback(CSearchRecordInfo* pSearchInfo, uint ulSearchSrc, QDate oDate, N_HWND pPlayWnd,
        int nSpeed);
    void OnAlarmRecordSearch(CSearchRecordInfo* pSearchInfo, uint ulSearchSrc);
    // pMacroBlock: SMART_GRID_CELLS cells, the worker's to free.
    void OnSmartSearchAndPlayback(CHN_ID lChnId, QDate oDate, uint ulSearchSrc, N_HWND pPlayWnd,
        N_BOOL* pMacroBlock, int lSensitiveValue, bool bSmartOnly);
    void OnSearchRecDailyStatus(uint ulSearchSrc, CRecMonthInfo* pInfo);
    void OnSearchRecordTags(QList<CHN_ID>* pChnList, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint enSrc,
        QString strKeyWords);
    void OnSearchOneChnIdTag(CHN_ID lChnId, QDate oDate, uint src);
    void OnSearchOneChnLock(CHN_ID lChnId, QDate oDate, uint src);
    void OnSearchRecordLocks(QList<CHN_ID>* pChnList, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint enSrc);

    // ---- Recorded play, tags and locks ------------------------------------
    void OnPlayback(CHN_ID lChnId, RECORD_LIST* pRecordList, N_TIME_T lPlayTime, uint enSrc, int enType,
        N_HWND pPlayWnd, int nSpeed);
    void OnPlayback(CHN_ID lChnId, RECORD_LIST* pRecordList, N_TIME_T lPlayTime, N_HWND pPlayWnd, int nSpeed);
    // pRecFile: the worker's to free (a copy made for this request).
    void OnPlayback(CRecordBean* pRecFile, N_HWND pPlayWnd, int nSpeed);
    void OnPlaybackSmart(CHN_ID lChnId, RECORD_LIST* pRecordList, N_TIME_T lPlayTime, uint enSrc, N_HWND pPlayWnd);
    void OnPlaySmartRecord(CHN_ID lChnId, N_TIME_T lPlayTime, uint enSrc, N_HWND pPlayWnd);
    void OnPlayTrans(N_HWND pPlayWnd, CHN_ID nChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint lPlaySrc,
        uint ulSession);
    void OnSetPlayPos(N_TIME_T lTime, N_HWND pPlayWnd);
    void OnGetPlayTime(N_HWND pPlayWnd);
    void OnSyncPlayTime(N_HWND pPlayWnd, N_TIME_T lStdTime, N_TIME_T lThrethold, int nSpeed);
    void OnSetPlaySpeed(N_HWND pPlayWnd, int nSpeed);
    void OnPausePlay(N_HWND pPlayWnd, bool bPause);
    void OnStepBack(N_HWND pPlayWnd);
    void OnStepForward(N_HWND pPlayWnd);
    void OnSetSync(bool bSync);
    void OnAddTag(CPlaybackTagInfo* pTagInfo, uint enSrc);
    void OnModifyOrDelTag(CPlaybackTagInfo* pTagInfo, bool bDel, bool bNoDate);
    void OnAddLock(CPlaybackLockInfo* pLockInfo);
    void OnDelLock(CPlaybackLockInfo* pLockInfo);

signals:
    void finish_playsound(int result);
    void sig_norecord();

    // ---- Answers of searches and recorded play ------------------------------
    // Every pointer is the receiver's. The multi-channel answers carry the
    // first failing library code (0 when every call succeeded) beside what
    // the calls found.
    void finish_recsearch(CHN_ID lChnId, int lRet, QDate oDate, SOURCE_RECORD_MAP* pResult);
    void finish_search(int lRet, CHN_RECORD_MAP* pResult);
    void finish_search(int lRet, CHN_SNAP_MAP* pResult);
    void finish_alarmrec_search(int lRet, CHN_SOURCE_RECORD_MAP* pResult);
    void finish_playback(int lRet, uint enSrc);
    void finish_fileplayback(CHN_ID lChnId, int lRet);
    void finish_get_play_time(N_TIME_T lTime);
    void finish_smartsearch(CHN_ID lChnId, int lRet, QDate oDate, SOURCE_RECORD_MAP* pComResult,
        SOURCE_RECORD_PAIR* pSmartResult, bool bSmartOnly);
    void finish_smartplay(int lRet);
    void finish_tagsearch(int lRet, QDate oDate, RECORDTAG_LIST* pResult);
    void finish_tagsearch(int lRet, CHN_TAG_MAP* pResult);
    void finish_addtag(int lRet, QDate oDate, CPlaybackTagInfo* pTagInfo);
    void finish_modify_del(int lRet, QDate oDate, CPlaybackTagInfo* pTagInfo, bool bDel);
    void finish_modify_del(int lRet, CPlaybackTagInfo* pTagInfo, bool bDel);
    // The leading int of the result is the first failing code, else 0.
    void finish_rec_dailystatus(CRecMonthResult* pResult);
    void finish_locksearch(int lRet, QDate oDate, RECORDLOCK_LIST* pResult);
    void finish_locksearch(int lRet, CHN_LOCK_MAP* pResult);
    void finish_addlock(int lRet, CPlaybackLockInfo* pLockInfo);
    void finish_dellock(int lRet, CPlaybackLockInfo* pLockInfo);

private:
    // Takes over a request: out of the ledger, owned by the caller now.
    template <class T>
    T* Take(T* payload)
    {
        if (payload)
            m_payloads.Release(payload);
        return payload;
    }
    // An answer: adopted into the receiver's ledger.
    template <class T>
    T* Hand(T* payload)
    {
        return m_pResultLedger ? m_pResultLedger->Adopt(payload) : payload;
    }
    // The window already plays this source on the day of `time`: seek to it
    // and answer finish_playback.
    bool SeekIfSameDay(N_HWND hWnd, uint src, N_TIME_T time);
    // Plays the day's list from `time` (the list is taken over).
    void PlayDayRecords(CHN_ID chn, RECORD_LIST* pList, N_TIME_T time, uint src, int type, N_HWND hWnd, int speed,
        bool seekSameDay);
    void NoRecordAhead(N_HWND hWnd);
    void AnswerDaySearch(CHN_ID chn, const QDate& day, uint found, int failCode, SOURCE_RECORD_MAP* map);

    PayloadLedger m_payloads;
    PayloadLedger* m_pResultLedger = nullptr;
    bool m_bSync = false;
};
