#pragma once
// Draws the edit and delete icons of the member table's operation column,
// highlighted under the pointer and on the selected row.

#include "kit/no_focus_delegate.h"

class FaceLibMemberViewEx;

class FaceLibMemberDelegate : public NoFocusDelegate {
    Q_OBJECT

public:
    FaceLibMemberDelegate(FaceLibMemberViewEx* view, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    FaceLibMemberViewEx* m_pView;
};
