#pragma once
// Paints the rows of the recording tag list: channel rows and two-line tag
// rows (name above, local time below), buttons at the right edge.

#include "kit/parent_delegate.h"

class RecordTagDelegate : public ParentDelegate {
    Q_OBJECT

public:
    RecordTagDelegate(bool checkable, bool horizontalScroll, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void SetCheckable(bool checkable) override { m_checkable = checkable; }
    void SetHorizontalScroll(bool horizontalScroll) override { m_horizontalScroll = horizontalScroll; }

private:
    bool m_checkable;
    bool m_horizontalScroll;
};
