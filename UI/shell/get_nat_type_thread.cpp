#include "shell/get_nat_type_thread.h"

#include "service_manager.h"

GetNatTypeThread::GetNatTypeThread(int area)
    : m_area(area)
{
}

void GetNatTypeThread::run()
{
    int type = -1;
    const int ret = CServiceManager::GetInstance()->GetNatType(m_area, type);
    emit nat_type(ret != 0 ? 1 : type);
}
