#pragma once
// The record search of the multi-channel download window: each request's
// channel searched in turn on the task thread; what was found is kept by
// channel. A cancelled search stops between two channels.

#include <QList>

#include <map>

#include "kit/waitingdlg.h"
#include "records_playback.h"

class SearchRecordThread : public TaskThread {
    Q_OBJECT

public:
    explicit SearchRecordThread(const QList<CRecordBean>& requests);
    ~SearchRecordThread() override;

    bool Found() const { return m_bFound != 0; }
    const std::map<CHN_ID, RECORD_LIST>& Records() const { return m_oRecordMap; }
    // Channels searched before the end (all of them unless cancelled).
    int Searched() const { return m_nSearched; }

protected:
    int Work() override;

private:
    QList<CRecordBean> m_oSearchList;
    int m_bFound = 0;
    std::map<CHN_ID, RECORD_LIST> m_oRecordMap;
    int m_nSearched = 0;
};
