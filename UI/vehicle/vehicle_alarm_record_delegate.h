#pragma once
// Draws the plate thumbnail of column 0, 100 pixels wide and centred; a
// missing or undecodable picture draws the placeholder.

#include <QImage>

#include "kit/no_focus_delegate.h"

class QTableView;

class VehicleAlarmRecordDelegate : public NoFocusDelegate {
    Q_OBJECT

public:
    VehicleAlarmRecordDelegate(QObject* parent, QTableView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The thumbnail of the bytes (the placeholder for null or undecodable ones), 100 wide.
    static QImage Thumbnail(const QByteArray& bytes);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QTableView* m_pView;
};
