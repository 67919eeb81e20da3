#pragma once
// The recording list of the playback page's right panel: per channel its
// recording segments (time span and kind), the segment holding the play
// time marked with the playing sign. A double click plays a segment.

#include <QTreeWidget>

#include <vector>

#include "video/playback_types.h"

class PlaybackFileView : public QTreeWidget {
    Q_OBJECT

public:
    explicit PlaybackFileView(QWidget* parent = nullptr);

    // One channel's day (the selected pane's result).
    void SetRecords(CHN_ID chn, QDate date, const SOURCE_RECORD_MAP& records);
    // Several channels at once (event, VCA and local searches).
    void SetRecordMap(const CHN_SOURCE_RECORD_MAP& records);
    const CHN_SOURCE_RECORD_MAP& GetRecordMap() const { return m_records; }
    // Only the played source's segments are listed in a day's view; 0 lists every source.
    void SetPlaySource(int source);
    int GetPlaySource() const { return m_nSource; }
    // Marks the segment holding the time; -1 marks none.
    void SetPlayTime(N_TIME_T time);
    void Clear();

    // The segment a row stands for; null for a channel row.
    const CRecordBean* RecordOf(const QTreeWidgetItem* item) const;
    // The row marked as playing, null when none.
    QTreeWidgetItem* PlayingItem() const { return m_pPlaying; }

signals:
    void playRecord(CRecordBean* record);

private slots:
    void OnItemDoubleClicked(QTreeWidgetItem* item, int column);

private:
    void Rebuild();

    CHN_SOURCE_RECORD_MAP m_records;
    int m_nSource = 0;
    N_TIME_T m_playTime = -1;
    QTreeWidgetItem* m_pPlaying = nullptr;
    std::vector<CRecordBean> m_rows;
};
