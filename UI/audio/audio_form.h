#pragma once
// The audio page; a stand-in until the page itself is built.

#include "kit/placeholder_page.h"

class AudioForm : public PlaceholderPage {
    Q_OBJECT

public:
    explicit AudioForm(QWidget* parent = nullptr);
};
