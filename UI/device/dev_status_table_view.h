#pragma once
// The status window's table: a press on the expander area of a row's first
// cell asks to open or close it.

#include "kit/table_view_ex.h"

class DevStatusTableView : public TableViewEx {
    Q_OBJECT

public:
    static constexpr int kExpanderWidth = 19;

    explicit DevStatusTableView(QWidget* parent = nullptr);

signals:
    void expand_row(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
