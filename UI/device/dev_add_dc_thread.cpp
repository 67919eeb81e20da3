/*
 * Runs the adding task for decoders: default group (-1), with record ids kept as given.
 */
#include "device/dev_add_dc_thread.h"

DevAddDcThread::DevAddDcThread(const QList<CDeviceBean>& records, int freeRoom)
    : DevAddThread(records, -1, freeRoom, false)
{
}
