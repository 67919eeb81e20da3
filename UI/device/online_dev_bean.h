#pragma once
// One device found by discovery as the discovery panel keeps it.

#include <QMetaType>

#include "records_devmgmt.h"

// Crosses from the library thread to the panel in a queued signal.
Q_DECLARE_METATYPE(CDiscoveryBean)

struct COnlineDevBean {
    COnlineDevBean() = default;
    explicit COnlineDevBean(const CDiscoveryBean& found)
        : bean(found)
    {
    }

    CDiscoveryBean bean;
    bool bChecked = false;
    bool bAdded = false; // a device at this address is registered
    bool bAddedKnown = false; // bAdded was asked since the row appeared
};
