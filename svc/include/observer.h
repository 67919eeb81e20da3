#pragma once
// Observer interfaces through which the library hands events to its clients.
// Call-backs run on a library thread; the pointer is valid only during the call.

class CEventBean;
class CAlarmBean;
class CDiscoveryBean;
class CVoiceStateInfo;

template <class T>
class IObserver;

template <>
class IObserver<CEventBean> {
public:
    virtual ~IObserver() = default;
    virtual void OnServiceEvent(CEventBean* event) = 0;
};

template <>
class IObserver<CAlarmBean> {
public:
    virtual ~IObserver() = default;
    virtual void OnAlarmEvent(CAlarmBean* alarm) = 0;
};

template <>
class IObserver<CDiscoveryBean> {
public:
    virtual ~IObserver() = default;
    virtual void OnServiceEvent(CDiscoveryBean* bean) = 0;
};

template <>
class IObserver<int> {
public:
    virtual ~IObserver() = default;
    virtual void OnAlarmSoundEvent(int* value) = 0;
};

template <>
class IObserver<CVoiceStateInfo> {
public:
    virtual ~IObserver() = default;
    virtual void OnServiceEvent(const CVoiceStateInfo& state) = 0;
};
