#pragma once
// Device table whose operation cell (column 7 or 8) holds four row buttons:
// edit, camera configuration, remote web configuration and restart. Pointer
// movement lights the button under it; a click emits its signal after the
// check boxes were made equal to the selected rows. Every row keeps its own
// button state, however many rows the table has.

#include <QHash>
#include <QRect>

#include "kit/table_view_ex.h"

class DecodeManagerViewEx : public TableViewEx {
    Q_OBJECT

public:
    enum Button { ButtonEdit = 0, ButtonConfig = 1, ButtonRemote = 2, ButtonRestart = 3, ButtonCount = 4 };
    static constexpr int kButtonSize = 24;
    static constexpr int kButtonStep = 32;

    explicit DecodeManagerViewEx(QWidget* parent = nullptr);

    // The operation cell of a row as last painted (delegates call it from paint).
    void SetOperateRect(QRect rect, QModelIndex index);
    QRect GetOperateRect(int row) const { return m_rects.value(row); }
    // The picture of a row's button: active while the pointer is over it.
    QString GetButtonIcon(int row, int button) const;
    // 0 none, else the lit button's number + 1.
    int GetButtonState(int row) const { return m_states.value(row); }

    // The button under a point of the viewport, or -1 (x only; bounds exclusive).
    int ButtonAt(int row, int x) const;
    static bool IsOperateColumn(int column) { return column == 7 || column == 8; }

signals:
    void sigDevEdit();
    void sigOpenCfgDlg();
    void sigRemote();
    void sigRestart();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetState(int row, int state, const QModelIndex& cell);

    QHash<int, QRect> m_rects;
    QHash<int, int> m_states;
    int m_lastHoverRow = -1;
};
