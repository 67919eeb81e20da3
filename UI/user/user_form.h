#pragma once
// The user management page; a stand-in until the page itself is built.

#include "kit/placeholder_page.h"

class UserForm : public PlaceholderPage {
    Q_OBJECT

public:
    explicit UserForm(QWidget* parent = nullptr);
};
