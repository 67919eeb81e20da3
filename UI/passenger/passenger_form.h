#pragma once
// The people counting page; a stand-in until the page itself is built.

#include "kit/placeholder_page.h"

class PassengerForm : public PlaceholderPage {
    Q_OBJECT

public:
    explicit PassengerForm(QWidget* parent = nullptr);
};
