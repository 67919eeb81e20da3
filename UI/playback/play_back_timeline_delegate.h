#pragma once
// Paints the rows of the playback timeline: row 0 the centre's recordings,
// 1 the device's, 2 the backup's, as bars in the colours of their record
// types over a track, with the tags, the highlighted range, the lock being
// marked, the play position and the pointer's time tip over them. It paints
// from values the timeline view and form own and hand over as pointers; it
// never repaints by itself.

#include <QColor>
#include <QStyledItemDelegate>

#include "video/playback_types.h"

class PlayBackTimelineDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit PlayBackTimelineDelegate(QObject* parent = nullptr);

    void SetData(SOURCE_RECORD_MAP* pRecords, CHN_ID* pChn, N_TIME_T* playTime, N_TIME_T* lockBegin);
    void SetRange(N_TIME_T* begin, N_TIME_T* end);
    void SetPlaySrc(const int* source);
    void SetTimeWindow(N_TIME_T centre, N_TIME_T show);
    void SetTagList(RECORDTAG_LIST* tags);
    // Kept for the form; painting does not depend on it.
    void SetRecordType(int type) { m_nRecordType = type; }
    int GetRecordType() const { return m_nRecordType; }
    int GetPlayRow() const { return m_nPlayRow; }

    // Row 0, 1, 2 for source 1, 2, 4; -1 for anything else.
    static int SrcToRow(int source);
    static int RowToSrc(int row);
    static QColor RecordColor(int recordType);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

public slots:
    // x offset of the pointer from the row's left edge; 0 or less: none.
    void GettimeTipPos(double x);

private:
    int XOf(N_TIME_T time, int x1, int width) const;
    // The span lo..hi clipped to the track; false when nothing of it shows.
    bool SpanRect(N_TIME_T a, N_TIME_T b, int x1, int x2, int& left, int& right) const;

    SOURCE_RECORD_MAP* pRec = nullptr;
    RECORDTAG_LIST* pRecTagMap = nullptr;
    CHN_ID* pChn = nullptr;
    N_TIME_T* m_pPlayTime = nullptr;
    N_TIME_T* m_pLockBegin = nullptr;
    int m_nRecordType = RECORD_TYPE_ALL;
    N_TIME_T* m_pRangeBegin = nullptr;
    N_TIME_T* m_pRangeEnd = nullptr;
    int m_nPlayRow = -1;
    N_TIME_T m_centre = 0;
    N_TIME_T m_show = 86400;
    double m_tipX = -1.0;
};
