#pragma once
// The download dialog of the playback page: it lists the recordings it is
// given (channel, source, span) for the operator to confirm. Run modally by
// the page and destroyed after it closes. The task window that writes the
// files grows from here.

#include "kit/dialog_ex.h"
#include "video/playback_types.h"

// What the page asks to download: the selected pane's channel, span, source and kind.
struct RecordDownloadRequest {
    CHN_ID chnId = -1;
    N_TIME_T beginTime = 0;
    N_TIME_T endTime = 0;
    int recordSrc = 0;
    int recordType = RECORD_TYPE_ALL;
};

class QTreeWidget;

class RecordDownload : public DialogEx {
    Q_OBJECT

public:
    RecordDownload(CHN_SOURCE_RECORD_MAP& records, const RecordDownloadRequest& request, CHN_TAG_MAP& tags,
        CHN_LOCK_MAP& locks, int playbackType, QWidget* parent = nullptr);

    const CHN_SOURCE_RECORD_MAP& Records() const { return m_records; }
    const RecordDownloadRequest& Request() const { return m_request; }
    int PlaybackType() const { return m_nPlaybackType; }
    // Rows listed: one per recording.
    int RecordRows() const;

private:
    CHN_SOURCE_RECORD_MAP m_records;
    RecordDownloadRequest m_request;
    CHN_TAG_MAP m_tags;
    CHN_LOCK_MAP m_locks;
    int m_nPlaybackType;
    QTreeWidget* m_pList = nullptr;
};
