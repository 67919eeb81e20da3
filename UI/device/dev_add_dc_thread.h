#pragma once
// Registers picked decoders in the default group, within the free room.

#include "device/dev_add_thread.h"

class DevAddDcThread : public DevAddThread {
public:
    DevAddDcThread(const QList<CDeviceBean>& records, int freeRoom);
};
