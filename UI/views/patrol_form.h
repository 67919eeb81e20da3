#pragma once
// The sequence resource page; a stand-in until the page itself is built.

#include "kit/placeholder_page.h"

class PatrolForm : public PlaceholderPage {
    Q_OBJECT

public:
    explicit PatrolForm(QWidget* parent = nullptr);
};
