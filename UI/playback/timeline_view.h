#pragma once
// The table of the timeline: three rows (centre, device, backup) under the
// time ruler, painted by the row painter from the form's data. A click on a
// row plays that row's source at the time under the pointer; the wheel
// zooms; a click on the ruler picks the lock whose flag is near it.

#include <QTableView>

#include "video/playback_types.h"

class PlayBackTimelineDelegate;
class TimeLineViewHeader;

class TimelineView : public QTableView {
    Q_OBJECT

public:
    explicit TimelineView(QWidget* parent = nullptr);

    void SetResultData(SOURCE_RECORD_MAP* results, CHN_ID* channel, N_TIME_T* playPos, N_TIME_T* lockBegin);
    void SetLockRange(N_TIME_T* start, N_TIME_T* end);
    void SetPlayingSrc(const int* source);
    void SetRecordType(int type);
    void SetTagList(RECORDTAG_LIST* tags);
    void SetLockList(RECORDLOCK_LIST* locks);
    static RECORD_SRC_E RowToSrc(int row);

    TimeLineViewHeader* Header() const { return m_pHeader; }
    PlayBackTimelineDelegate* Delegate() const { return m_pDelegate; }

signals:
    void playRecordView(N_TIME_T time, RECORD_SRC_E source);
    void time_line_change(bool up);
    void date_changed(QDate date);
    void show_lock(CPlaybackLockInfo* lock);

public slots:
    void onTimeLineChanged(long lCenterTime, long lShowTime);
    void OnHeaderClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    PlayBackTimelineDelegate* m_pDelegate = nullptr;
    TimeLineViewHeader* m_pHeader = nullptr;
    RECORDLOCK_LIST* m_pLockList = nullptr;
};
