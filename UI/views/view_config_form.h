#pragma once
// The view page; a stand-in until the page itself is built.

#include "kit/placeholder_page.h"

class ViewConfigForm : public PlaceholderPage {
    Q_OBJECT

public:
    explicit ViewConfigForm(QWidget* parent = nullptr);
};
