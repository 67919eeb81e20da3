#pragma once
// Paints the rows of the device and channel trees and most other trees:
// check box, node icon with overlays, name, node buttons, folder icons and
// the fold marker of top-level nodes.

#include "kit/parent_delegate.h"

class TreeItemDelegate : public ParentDelegate {
    Q_OBJECT

public:
    TreeItemDelegate(bool checkable, bool horizontalScroll, bool showLines, bool alwaysShowButtons,
                     QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void SetCheckable(bool checkable) override { m_checkable = checkable; }
    void SetHorizontalScroll(bool horizontalScroll) override { m_horizontalScroll = horizontalScroll; }

private:
    bool m_showLines;
    bool m_checkable;
    bool m_horizontalScroll;
    bool m_alwaysShowButtons;
};
