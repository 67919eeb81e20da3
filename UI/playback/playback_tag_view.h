#pragma once
// The tag list of the playback page: per channel its tags by time. Each row
// keeps its tag itself (the identifier only names it for the library), so a
// tag reads back exactly, also in the repeated daylight-saving hour. The
// keyword filter hides tags whose name does not hold it.

#include <QDate>
#include <QTreeWidget>

#include <vector>

#include "video/playback_types.h"

class PlaybackTagView : public QTreeWidget {
    Q_OBJECT

public:
    explicit PlaybackTagView(QWidget* parent = nullptr);

    void SetTagMap(const CHN_TAG_MAP& tags);
    // One channel's tags of a day, 00:00:00 and 23:59:59 included.
    void SetDayTags(CHN_ID chn, QDate date, const RECORDTAG_LIST& tags, int source);
    void GetTagMap(CHN_TAG_MAP& tags) const;
    // A renamed (del false) or deleted (del true) tag, found by its identifier.
    void UpdateTag(const CPlaybackTagInfo& tag, bool del);
    void AddTag(const CPlaybackTagInfo& tag);
    void Clear();
    void SetKeyword(const QString& keyword);
    // The selected tag, null when a channel row or nothing is selected.
    const CPlaybackTagInfo* SelectedTag() const;
    int TagCount() const { return static_cast<int>(m_tags.size()); }
    int VisibleTagCount() const;

signals:
    void play_tag(CPlaybackTagInfo* tag);

private:
    void Rebuild();

    std::vector<CPlaybackTagInfo> m_tags;
    QString m_keyword;
};
