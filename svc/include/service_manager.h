#pragma once
// The service library's facade: every operation the client calls.
// Results are int, 0 for success; other values are the library's error codes.

#include <list>
#include <map>
#include <set>
#include <string>

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include "common_util.h"
#include "observer.h"
#include "records_alarm.h"
#include "records_av.h"
#include "records_device.h"
#include "records_devmgmt.h"
#include "records_event.h"
#include "records_face.h"
#include "records_mail.h"
#include "records_session.h"
#include "records_sysconfig.h"
#include "records_vehicle.h"
#include "records_view.h"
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
    // points to the record type of the id. Unknown ids give SVC_ERR_NOT_SUPPORTED, a
    // null record SVC_ERR_INVALID_ARG.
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
    // flag: 0 every channel of the kind; otherwise those whose rights share a bit with it (-1 any right).
    int DevGetChannelList(long long devId, tagChannelType type, int flag, std::list<CChannelBean>& chns);
    int DevGetLogicChannelList(long long groupId, tagChannelType type, int flag, std::list<CChannelBean>& chns);
    int DevGetElement(long long devId, CDeviceBean& dev);
    int PtzGetPresetList(long long chnId, std::list<CResourceBean>& presets);
    // For a device id (channel number 0): the device's name, status and own rights word.
    int GetChnInfo(long long chnId, CChannelBean& chn);
    int OrgGetOrgBean(long long orgId, COrgBean& org); // physical organisations

    // Sessions (records_session.h). Codes: SVC_ERR_WRONG_CREDENTIALS, SVC_ERR_USER_LOCKED,
    // SVC_ERR_NOT_LOGGED_IN (no session), SVC_ERR_DEVICE_OFFLINE (cloud device), SVC_ERR_INVALID_ARG.
    // A login ends the session that was open. `flag` of the local login is not used.
    int SessionLogin(const char* user, const char* password, int flag);
    int SessionLogin(const char* server, int port, const char* user, const char* password);
    // The cloud account (area: CLOUD_AREA_...); it stays logged in across SessionLogout.
    int SessionLoginCloud(int area, const char* account, const char* password);
    int SessiongGetCloudDeviceInfo(std::list<CCloudDevBean>& devices);
    int SessionLoginCloudDev(CCloudDevBean& device);
    int SessionLogout();
    int SessionLock();
    int SessionUnlock(const char* password);
    int SessionGetLoginStatus(); // SESSION_STATUS_...
    int SessionSetCallBack();
    int SubscribePushInfo();
    int SessionQueryUserInfo(CUserBean& user);
    // 1 when the logged-in user holds the permission / the module is offered, else 0
    // (also when the question fails).
    int SessionQueryUserPermission(int permission);
    int GetUiCapability(tagUiCapability capability);
    int GetUiCapability(int capability);
    int GetDevVersion(CDeviceVerInfo& info);
    // Blocking network type detection: 0 and a code 0-8 in `type`.
    int GetNatType(int area, int& type);
    int GetCollectRoot(long long& id); // the favourites root folder of the session

    // Recent channels of the session, newest first.
    int HisAddHistoryItems(std::list<CHN_ID>& ids);
    int HisGetHistoryList(std::list<CHN_ID>& ids);
    int HisDelHistoryItem(std::set<CHN_ID>& ids);
    int HisDelHistoryAllItems();

    // Alarms (records_alarm.h). Detach returns when no call-back for the observer
    // runs or will run; it may be called from inside the call-back.
    int AlarmAttachEvent(IObserver<CAlarmBean>* observer);
    int AlarmDetachEvent(IObserver<CAlarmBean>* observer);
    // The alarm-sound switch of configuration 200, reported whenever it changes.
    int AlarmSoundAttachEvent(IObserver<int>* observer);
    int AlarmSoundDetachEvent(IObserver<int>* observer);
    // The types of an alarm group (tagAlarmGroupType); for 5005 and 5006 the
    // sub-type ids chosen with InitAlarmSubType.
    int GetAlarmType(int group, std::list<long long>& types);
    int InitAlarmSubType(std::list<long long>& panelSubTypes, std::list<long long>& doorSubTypes);
    int AlarmInitSubType(); // sub-type names again in the current language
    int AlarmGetSubTypeList(std::list<long long>& ids);
    int AlarmGetSubTypeName(long long id, std::string& name);
    // Whether the alarm's source id is a device (not a channel).
    bool IsDeviceAlarm(long long alarmType, long long sourceId);

    // Sends a mail with the account of configuration 202, or with the given one.
    int SendMail(CEmailLetter& letter);
    int SendMail(CEmailParam& account, CEmailLetter& letter);

    // Device management (records_devmgmt.h): registration, restart, time and
    // remote configuration, discovery, status of cameras and disks, camera groups.
    // The ids of a device list (tagDeviceListKind), ascending.
    int DevGetDeviceList(int kind, std::list<long long>& ids);
    // Registers the device answering at device.ip (or at its DDNS domain) with
    // its user name and password, into the group (-1: the default group);
    // device.id receives the new id. SVC_ERR_WRONG_DEVICE_PASSWORD,
    // SVC_ERR_DEVICE_OFFLINE (nobody answers), SVC_ERR_ADDRESS_REGISTERED,
    // SVC_ERR_DEVICE_LIMIT, SVC_ERR_NOT_MATCH (a decoder added as an encoder
    // or the other way), SVC_ERR_INVALID_ARG, SVC_ERR_NOT_FOUND (group).
    int DevAddElement(CDeviceBean& device, long long groupId);
    // Stores name, address, port and credentials; the device then reconnects
    // (wrong credentials leave it offline with SVC_ERR_WRONG_DEVICE_PASSWORD).
    int DevModifyElement(CDeviceBean& device);
    // Removes the devices with their channels, group places and recent-channel
    // history. SVC_ERR_NOT_FOUND when an id is unknown (the others go).
    int DevDelElements(std::list<long long>& ids);
    // Restarts the devices: offline, then back. Offline devices refuse.
    int DevRebootSystem(std::list<long long>& ids);
    // Sets the device's clock to this computer's. Offline devices refuse.
    int DevSyncTime(long long id);
    // Opens the device's own web configuration (flag 0).
    int DevGotoRemoteConfig(long long id, int flag);
    // DEVICE_CHECK_REGISTERED when a device at device.ip is registered, else 0.
    int DevCheckExist(CDeviceBean& device);
    // A name for a found device (kind 1) or camera (kind 0).
    std::string MakeupDevCamName(int kind, const std::string& model, const std::string& address);
    // Every registered device's video channels as cameras.
    int DevGetAllDevAndCameraMap(std::map<long long, std::list<CCameraInfo>>& cameras);
    // A recorder's disks; SVC_ERR_NOT_SUPPORTED for other devices.
    int DevGetDiskStatus(long long devId, CDiskListInfo& info);
    // Whether the device or camera with the code records at the time: recording 1 or 0.
    int AvIsRecording(const std::string& code, N_TIME_T time, int& recording);
    // Camera groups; flag 1: every group in one flat list.
    int GroupQueryElement(std::list<CGroupBean>& groups, int flag);
    // A new group below the group root; group.id receives its id.
    // SVC_ERR_NAME_TAKEN when a group of that name exists.
    int GroupAddElement(CGroupBean& group);
    // Discovery: every attached observer hears the answering devices over
    // about a second after a probe, on a library thread.
    int DevOnvifAttachEvent(IObserver<CDiscoveryBean>* observer);
    int DevOnvifDetachEvent(IObserver<CDiscoveryBean>* observer);
    int DevOnvifDiscovery();
    // Probes one address range (CCommonUtil::ToULongIp values).
    int DevOnvifDiscovery(unsigned long startIp, unsigned long endIp);
    // Gives a found device new network settings; it answers there from then on.
    int DevOnvifModifyIpAddr(CDeviceMarker& marker, const std::string& user, const std::string& password,
                             CDeviceAddrBean& address);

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
