#pragma once
// Paints the encoding device table: the kit's cells, and in the operation
// column the four row buttons of DecodeManagerViewEx.

#include "kit/no_focus_delegate.h"

class DecodeManagerViewEx;

class DecodeDelegate : public NoFocusDelegate {
    Q_OBJECT

public:
    static constexpr int kOperateColumn = 7;

    // The row buttons go into `operateColumn` (7, or 8 for wider tables).
    explicit DecodeDelegate(DecodeManagerViewEx* view, QObject* parent = nullptr, int operateColumn = kOperateColumn);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    DecodeManagerViewEx* m_pView;
    int m_operateColumn;
};
