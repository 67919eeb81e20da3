#pragma once
// Paints the two-line rows of the recordings and locked-recordings lists:
// channel rows with recording rows below, buttons at the right edge.

#include "kit/parent_delegate.h"

class FileItemDelegate : public ParentDelegate {
    Q_OBJECT

public:
    FileItemDelegate(bool checkable, bool horizontalScroll, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where a row's text starts in the viewport.
    static int TextLeft(int nodeType, bool checkable);

    void SetCheckable(bool checkable) override { m_checkable = checkable; }
    void SetHorizontalScroll(bool horizontalScroll) override { m_horizontalScroll = horizontalScroll; }

private:
    bool m_checkable;
    bool m_horizontalScroll;
};
