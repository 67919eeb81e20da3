#pragma once
// The service library's facade: every operation the client calls.
// Results are int, 0 for success; other values are the library's error codes.

#include <list>
#include <string>

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include "common_util.h"
#include "observer.h"
#include "records_av.h"
#include "records_device.h"
#include "records_event.h"
#include "records_face.h"
#include "records_sysconfig.h"
#include "records_vehicle.h"
#include "svc_types.h"

class CServiceManager {
public:
    static CServiceManager* GetInstance();
    static void DelInstance();

    // Applies a configuration imported before the last exit; call before StartupService.
    static int TakeImportCfgEffect();
    int StartupService();
    int CleanupService();

    // One diagnostic line into the daily log of the data folder. Levels 1-5.
    static void SysLog(unsigned long long pid, unsigned long long tid, unsigned int level,
                       const char* file, unsigned int line, const QString& text);
    static void SysLog(unsigned long long pid, unsigned long long tid, unsigned int level,
                       const char* file, unsigned int line, const char* format, ...)
        __attribute__((format(printf, 6, 7)));

    // System configuration records by id (see records_sysconfig.h); `record`
    // points to the record type of the id. Unknown ids give 4, a null record 2.
    int GetSysConfig(int id, void* record);
    int SetSysConfig(int id, void* record);
    int ResetSysConfig(int id);

    int AttachServiceEvent(IObserver<CEventBean>* observer, tagEventGroup group);
    int DetachServiceEvent(IObserver<CEventBean>* observer, tagEventGroup group);

    // Organisations, devices and channels.
    int OrgGetOrgList(long long orgId, std::list<COrgBean>& orgs);
    int OrgGetDevList(long long orgId, std::list<CDeviceBean>& devs);
    int OrgGetRootOrgList(std::list<long long>& ids);
    int OrgGetLogicOrgBean(long long id, COrgBean& org);
    int OrgGetSubOrgList(long long id, std::list<COrgBean>& orgs, int depthFlag);
    int DevGetChannelList(long long devId, tagChannelType type, int flag, std::list<CChannelBean>& chns);
    int DevGetLogicChannelList(long long groupId, tagChannelType type, int flag, std::list<CChannelBean>& chns);
    int DevGetElement(long long devId, CDeviceBean& dev);
    int PtzGetPresetList(long long chnId, std::list<CResourceBean>& presets);

private:
    CServiceManager();
    ~CServiceManager();
    CServiceManager(const CServiceManager&) = delete;
    CServiceManager& operator=(const CServiceManager&) = delete;
};

// Convenience for client code: the calling file and line, the current process and thread.
#define ORVANE_LOG(level, ...)                                                           \
    CServiceManager::SysLog(static_cast<unsigned long long>(QCoreApplication::applicationPid()), \
                            reinterpret_cast<unsigned long long>(QThread::currentThreadId()),   \
                            (level), __FILE__, __LINE__, __VA_ARGS__)
