#pragma once
// Delegate of the history table: the kit's row look, the level as a coloured
// square with its name, and the picture button.

#include <QList>
#include <QPixmap>
#include <QPointer>

#include "kit/no_focus_delegate.h"

class AlarmRecordHistoryViewEx;
class CAlarmBean;

class AlarmHistoryDelegate : public NoFocusDelegate {
    Q_OBJECT
public:
    explicit AlarmHistoryDelegate(QObject* parent = nullptr);

    void SetView(AlarmRecordHistoryViewEx* view) { m_pView = view; }
    void SetAlarmList(const QList<CAlarmBean>* alarms) { m_pAlarms = alarms; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPointer<AlarmRecordHistoryViewEx> m_pView;
    const QList<CAlarmBean>* m_pAlarms = nullptr;
    // Loaded once: a picture read by its path asks the file's time at every paint.
    QPixmap m_picture;
    QPixmap m_pictureHover;
    QPixmap m_noPicture;
};
