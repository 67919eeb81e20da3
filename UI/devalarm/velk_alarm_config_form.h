#pragma once
// The alarm configuration page; a stand-in until the page itself is built.

#include "kit/placeholder_page.h"

class VelkAlarmConfigForm : public PlaceholderPage {
    Q_OBJECT

public:
    explicit VelkAlarmConfigForm(QWidget* parent = nullptr);
};
