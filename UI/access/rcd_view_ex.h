#pragma once
// The table of entry and exit records.

#include "kit/table_view_ex.h"

class RcdViewEx : public TableViewEx {
    Q_OBJECT

public:
    explicit RcdViewEx(QWidget* parent = nullptr);
};
