#pragma once

#include "kit/custom_edit.h"

// A device address: an IP address or a domain name of up to 128 characters.
class DevAddrEdit : public CustomEdit {
    Q_OBJECT
public:
    explicit DevAddrEdit(QWidget* parent = nullptr);
};
