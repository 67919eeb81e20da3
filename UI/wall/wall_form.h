#pragma once
// The qv video wall page; a stand-in until the page itself is built.

#include "kit/placeholder_page.h"

class WallForm : public PlaceholderPage {
    Q_OBJECT

public:
    explicit WallForm(QWidget* parent = nullptr);
};
