#pragma once
// The playback page's "Download Recording" dialog: what the page found
// (recording files, tags or locked periods, by its playback type) and spans
// of the selected pane's channel, each checked row one download request at
// the chosen speed. The dialog stays open, storing nothing, until at least
// one request was accepted. Run modally by the page and destroyed after it
// closes.

#include "kit/dialog_ex.h"
#include "video/playback_types.h"

class DownloadRequests;
class QButtonGroup;

namespace Ui {
class RecordDownload;
}

// What the page asks to download: the selected pane's channel, span, source and kind.
struct RecordDownloadRequest {
    CHN_ID chnId = -1;
    N_TIME_T beginTime = 0;
    N_TIME_T endTime = 0;
    int recordSrc = 0;
    int recordType = RECORD_TYPE_ALL;
};

class RecordDownload : public DialogEx {
    Q_OBJECT

public:
    // The page's playback types the dialog knows.
    enum PlaybackType { TYPE_NORMAL = 0, TYPE_TAG = 100, TYPE_LOCK = 200, TYPE_EVENT = 1000, TYPE_VCA = 3000 };
    enum Page { PAGE_FILE = 0, PAGE_TIME = 1, PAGE_TAG = 2, PAGE_LOCK = 3 };
    // Seconds before and after a tag, as offered and allowed.
    static constexpr int kTagDefaultSeconds = 30;
    static constexpr int kTagMinSeconds = 5;
    static constexpr int kTagMaxSeconds = 600;

    RecordDownload(CHN_SOURCE_RECORD_MAP& records, const RecordDownloadRequest& request, CHN_TAG_MAP& tags,
        CHN_LOCK_MAP& locks, int playbackType, QWidget* parent = nullptr);
    ~RecordDownload() override;

    int PlaybackType() const { return m_nPlaybackType; }
    int CurrentPage() const;
    // What the page gave: the recordings listed and the pane's request.
    const CHN_SOURCE_RECORD_MAP& Records() const { return m_records; }
    const RecordDownloadRequest& Request() const { return m_request; }

private slots:
    void on_btnCancel_clicked();
    void OnDownBtnClicked();
    void OnAddTimeRow();
    void OnBtnTimeloadItemDel();
    void OnChangeType();

private:
    void InitFileTable();
    void FillFileRows();
    void InitTimeTable();
    void FillTagRows();
    void FillLockRows();
    void SetUpForPlaybackType();

    // The passes over the checked rows of one page.
    void FilePass(DownloadRequests& requests);
    // False when a checked row is refused before any request.
    bool TimePass(DownloadRequests& requests);
    void TagPass(DownloadRequests& requests);
    void LockPass(DownloadRequests& requests);

    Ui::RecordDownload* ui;
    QButtonGroup* m_pTabGroup;
    int m_nPlaybackType;
    RecordDownloadRequest m_request;
    CHN_ID m_chnId;
    int m_nRecordType;
    N_TIME_T m_beginTime;
    N_TIME_T m_endTime;
    CHN_SOURCE_RECORD_MAP m_records;
    CHN_TAG_MAP m_tags;
    CHN_LOCK_MAP m_locks;
};
