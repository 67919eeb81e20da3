#pragma once
// Delegate of the latest-alarm tables: the kit's row look, the level as a
// coloured square with its name, and the preview button.

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>

class AlarmRecordViewEx;
class CAlarmBean;

class AlarmDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit AlarmDelegate(QObject* parent = nullptr);

    void SetView(AlarmRecordViewEx* view) { m_pView = view; }
    void SetAlarmList(const QList<CAlarmBean>* alarms) { m_pAlarms = alarms; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPointer<AlarmRecordViewEx> m_pView;
    const QList<CAlarmBean>* m_pAlarms = nullptr;
    // Loaded once: a picture read by its path asks the file's time at every paint.
    QPixmap m_preview;
    QPixmap m_previewHover;
};
