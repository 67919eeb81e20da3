#pragma once
// Paints the encoding device table: the kit's cells, and in the operation
// column the four row buttons of DecodeManagerViewEx.

#include "kit/no_focus_delegate.h"

class DecodeManagerViewEx;

class DecodeDelegate : public NoFocusDelegate {
    Q_OBJECT

public:
    static constexpr int kOperateColumn = 7;

    explicit DecodeDelegate(DecodeManagerViewEx* view, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    DecodeManagerViewEx* m_pView;
};
