#pragma once
// The recording schedule page; a stand-in until the page itself is built.

#include "kit/placeholder_page.h"

class RecPlanForm : public PlaceholderPage {
    Q_OBJECT

public:
    explicit RecPlanForm(QWidget* parent = nullptr);
};
