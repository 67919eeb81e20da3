#pragma once
// The operation log page; a stand-in until the page itself is built.

#include "kit/placeholder_page.h"

class LogForm : public PlaceholderPage {
    Q_OBJECT

public:
    explicit LogForm(QWidget* parent = nullptr);
};
