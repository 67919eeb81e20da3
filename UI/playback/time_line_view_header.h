#pragma once
// The time ruler over the timeline rows. It owns the visible window (centre
// and span), moves it by zoom, drag and division steps, keeps it inside the
// shown day when cross-day is off and rolls the date when the centre passes
// midnight. It paints ticks in local time, lock flags, the play marker and
// the pointer's time tip (or the remark of the lock flag under it).

#include <QDate>
#include <QHeaderView>

#include "records_playback.h"

class TimeLineViewHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit TimeLineViewHeader(QWidget* parent = nullptr);

    void SetCenterTime(N_TIME_T time);
    // Index 0 (5 minutes) to 10 (24 hours); anything else changes nothing.
    void SetZoom(int index);
    void SetPlayPos(N_TIME_T time);
    void SetTipX(int x);
    N_TIME_T GetTipTime() const;
    N_TIME_T GetStartTime() const;
    void SetLockList(RECORDLOCK_LIST* locks) { m_pLockList = locks; }

    double GetCenterTime() const { return m_centre; }
    int GetSpan() const { return m_nSpan; }
    long GetDivisions() const { return m_nDivisions; }
    QDate GetDate() const { return m_date; }
    double GetTipX() const { return m_tipX; }
    N_TIME_T GetPlayPos() const { return m_playPos; }
    // The ruler's width in pixels (its one section).
    int TrackWidth() const;

    // The window may leave the shown day.
    bool m_bCrossDay = true;

signals:
    void timeLineChanged(long lCenterTime, long lShowTime);
    void date_changed(QDate date);
    void sigtimeTip(double x);
    void sig_repaint();
    void sig_setTipPosOri();
    void click_header();

public slots:
    void onClickLeft();
    void onClickRight();
    void onSetTipPosOri();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void Clamp();
    // After a drag or a step: the date follows the centre, then repaint and announce.
    void RollDate();
    void Announce();

    QPoint m_lastPos;
    double m_centre;
    int m_nSpan = 86400;
    long m_nDivisions = 12;
    double m_tipX = -1;
    double m_paintedTipX = -1;
    N_TIME_T m_playPos = 0;
    RECORDLOCK_LIST* m_pLockList = nullptr;
    QDate m_date;
};
