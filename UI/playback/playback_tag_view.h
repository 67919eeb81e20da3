#pragma once
// The tag list of the playback page's right panel: the tags found, under
// their channels, filtered by keyword. A double click or the play button
// plays a tag (from its time in the Normal type, as a clip around it in the
// tags type); the panel renames and deletes the current tag, and the page
// reports the library's changes back. Each row keeps its tag itself: the
// row's key only names it (the key's time text repeats in the hour that
// daylight saving doubles).

#include <QDate>
#include <QHash>
#include <QModelIndex>
#include <QWidget>

#include "video/playback_types.h"

class TreeModel;
class TreeViewEx;

namespace Ui {
class PlaybackTagView;
}

class PlaybackTagView : public QWidget {
    Q_OBJECT

public:
    explicit PlaybackTagView(QWidget* parent = nullptr);
    ~PlaybackTagView() override;

    void SetPlayType(int type);
    // One channel's tags of a day; 00:00:00 and 23:59:59 belong to the day.
    void SetDayTags(CHN_ID chn, QDate day, RECORDTAG_LIST& tags, int source);
    void SetTagMap(CHN_TAG_MAP& tags);
    void ClearTags();
    void GetTagMap(CHN_TAG_MAP& tags) const;
    // The current tag; false (with the message) for a channel row or none.
    bool GetSelectedTag(CPlaybackTagInfo& tag) const;
    // The next rebuild that holds the tag makes its row current.
    void SelectTagOnRefresh(CPlaybackTagInfo& tag);
    // The library renamed (deleted false) or deleted the tag.
    void FinishTagModifyDel(CPlaybackTagInfo& tag, bool deleted);

    // The key naming a tag's row: channel, identifier and local time joined by "$".
    static QString TagKey(const CPlaybackTagInfo& tag);
    TreeViewEx* View() const;
    TreeModel* Model() const { return m_pModel; }
    int TagCount() const;
    QString FilterText() const { return m_filter; }

signals:
    void playRecTag(N_TIME_T time);
    void play_RecTag(CPlaybackTagInfo* tag);
    void clear_search();

public slots:
    void OnFilter(QString keyword);

private:
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex& index);
    void RefreshTree(bool clearSearch);
    // The tag of a tag row; false for a channel row or no row.
    bool TagOf(const QModelIndex& index, CPlaybackTagInfo& tag) const;
    void PlayTag(CPlaybackTagInfo& tag);

    Ui::PlaybackTagView* ui;
    TreeModel* m_pModel = nullptr;
    CHN_TAG_MAP m_tagMap;
    // The tag of every tag row, by the row's key.
    QHash<QString, CPlaybackTagInfo> m_rows;
    CPlaybackTagInfo m_curTag;
    int m_nPlayType = 0;
    QString m_filter;
    QString m_pendingKey;
};
