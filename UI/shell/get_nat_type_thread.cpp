/*
 * Queries the NAT type on the worker thread and emits it once; a failed service call reports 1,
 * never the untouched -1.
 */
#include "shell/get_nat_type_thread.h"

#include "service_manager.h"
#include "svc_codes.h"

GetNatTypeThread::GetNatTypeThread(int area)
    : m_area(area)
{
}

void GetNatTypeThread::run()
{
    int type = -1;
    const int ret = CServiceManager::GetInstance()->GetNatType(m_area, type);
    if (ret != SVC_OK)
        ORVANE_LOG(3, "GetNatType failed: %d", ret);
    emit nat_type(ret != SVC_OK ? 1 : type);
}

#include "moc_get_nat_type_thread.cpp"
