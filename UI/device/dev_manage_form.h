#pragma once
// The device management page; a stand-in until the page itself is built.

#include "kit/placeholder_page.h"

class DevManageForm : public PlaceholderPage {
    Q_OBJECT

public:
    explicit DevManageForm(QWidget* parent = nullptr);
};
