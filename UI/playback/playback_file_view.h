#pragma once
// The recording list of the playback page's right panel: per channel its
// recording segments (source picture, start above end), the segment being
// played marked with the playing sign. A double click or the play button
// asks for a segment to be played.

#include <QDate>
#include <QList>
#include <QModelIndex>
#include <QWidget>

#include "video/playback_types.h"

class TreeModel;
class TreeViewEx;

namespace Ui {
class PlaybackFileView;
}

class PlaybackFileView : public QWidget {
    Q_OBJECT

public:
    explicit PlaybackFileView(QWidget* parent = nullptr);
    ~PlaybackFileView() override;

    // One channel's day: the segments cut to the day's bounds.
    void SetRecords(CHN_ID chn, QDate day, SOURCE_RECORD_MAP& records);
    // Results delivered per channel (event, VCA and local searches).
    void SetRecordMap(CHN_SOURCE_RECORD_MAP& records);
    void GetRecordMap(CHN_SOURCE_RECORD_MAP& records) const;
    const CHN_SOURCE_RECORD_MAP& RecordMap() const { return m_recordMap; }
    void SetPlayTime(N_TIME_T time);
    void SetPlaySource(int source);
    void Clear();
    // Pixels the list lacks to show a recording row's times whole in its
    // font, a vertical scroll bar counted; 0 when they fit.
    int TimesShortfall() const;

    // The segments of a source that overlap the day, each cut to it.
    static void FilterDayRecords(N_TIME_T dayBegin, N_TIME_T dayEnd, const SOURCE_RECORD_MAP& records,
        SOURCE_RECORD_MAP& result);

    TreeViewEx* View() const;
    TreeModel* Model() const { return m_pModel; }
    // The segments marked as playing at the last rebuild, in tree order.
    const QList<const CRecordBean*>& PlayingRecords() const { return m_playing; }
    // The segment of a recording row; null for any other row.
    const CRecordBean* RecordOf(const QModelIndex& index) const;

signals:
    void playRecord(CRecordBean* record);

private:
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex& index);
    void ChooseRecord(const QModelIndex& index);
    void RefreshTree();

    Ui::PlaybackFileView* ui;
    TreeModel* m_pModel = nullptr;
    CHN_SOURCE_RECORD_MAP m_recordMap;
    CRecordBean m_remembered;
    // After a new result no segment equals the remembered one.
    bool m_bRememberedValid = false;
    N_TIME_T m_playTime = -1;
    int m_nPlaySource = 0;
    N_TIME_T m_rangeBegin = -1;
    N_TIME_T m_rangeEnd = -1;
    QList<const CRecordBean*> m_playing;
};
