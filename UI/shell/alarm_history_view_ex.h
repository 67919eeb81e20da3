#pragma once
// Table view of the message history: header presses never show a sort
// indicator, since the history keeps its newest-first order.

#include "kit/table_view_ex.h"

class AlarmHistoryViewEx : public TableViewEx {
    Q_OBJECT
public:
    explicit AlarmHistoryViewEx(QWidget* parent = nullptr);

public slots:
    void onHeaderClicked(int column);
};
