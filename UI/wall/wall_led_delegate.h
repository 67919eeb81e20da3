#pragma once
// Rows of the Virtual LED list: a dark rule under each row, drawn first so
// the item's own painting lies over it; selected rows keep their text colour.

#include "kit/no_focus_delegate.h"

class WallLedDelegate : public NoFocusDelegate {
    Q_OBJECT

public:
    explicit WallLedDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
