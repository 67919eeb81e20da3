#pragma once

#include "service_manager.h"

// The service every suite talks to, one definition for all of them: a
// file-local copy in each test would keep those tests out of one unity batch.
inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}
