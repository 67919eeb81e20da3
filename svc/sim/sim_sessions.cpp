/*
 * Keeps the service's one login session beside a separate cloud account session, both guarded by
 * m_mutex. The login session is either a local login against the site's users or a login to a VMS
 * device of the cloud account. Every successful login goes through Start, which swaps the session
 * in, empties the recent-camera history, bumps the serial and tells the site who is viewing. Wrong
 * passwords are counted by account name in a file-wide map under its own mutex; five in a row lock
 * that name for five minutes of ClockNow. Reset and the Set methods fix the answers the other
 * methods give.
 */
#include "sim_sessions.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "service_manager.h"
#include "sim_clock.h"
#include "sim_cloud.h"
#include "sim_site.h"

namespace sim {
namespace {

// AddHistory trims the oldest entries past this count, so History returns at most 100 ids.
constexpr size_t kHistoryLimit = 100;
// Used when the start-up record has no usable port, and as the port of every cloud device session.
constexpr int kDefaultPort = 6003;
constexpr int kNatDetectMs = 200;
// A cloud session's user id is this base plus the VMS's position in its account's list, so the
// third VMS gives 1000002.
constexpr long long kCloudUserIdBase = 1000000;
constexpr int kGuessesBeforeLock = 5;
constexpr long long kGuessLockSeconds = 5 * 60;

// Rejects an empty name, one longer than 253, and any byte up to space, slash, backslash or '@'.
// The cast to unsigned char lets bytes above 127 through rather than reading them as negative.
bool ValidHost(const std::string& host)
{
    if (host.empty() || host.size() > 253)
        return false;
    return std::none_of(host.begin(), host.end(),
        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '/' || c == '\\' || c == '@'; });
}

// Wrong passwords in a row, by account name, and until when a name is locked
// (library clock): five lock the account's logins and unlocks for five minutes.
struct GuessCount {
    int wrong = 0;
    long long lockedUntil = 0;
};
std::mutex g_guessMutex;
std::map<std::string, GuessCount> g_guesses;

// An entry whose lock time has passed reads as unlocked, but it stays in the map until it is
// cleared.
bool GuessesLocked(const std::string& name)
{
    std::lock_guard<std::mutex> lock(g_guessMutex);
    const auto it = g_guesses.find(name);
    return it != g_guesses.end() && it->second.lockedUntil > ClockNow();
}

// Counts a wrong password; true when it locks the account.
bool CountGuess(const std::string& name)
{
    std::lock_guard<std::mutex> lock(g_guessMutex);
    GuessCount& guesses = g_guesses[name];
    // The count goes 1, 2, 3, 4 with no lock; the fifth wrong password reaches 5, locks the name
    // and returns true.
    if (++guesses.wrong < kGuessesBeforeLock)
        return false;
    // The count restarts, so after the five minutes end another five wrong passwords are needed to
    // lock again.
    guesses.wrong = 0;
    guesses.lockedUntil = ClockNow() + kGuessLockSeconds;
    ORVANE_LOG(3, "%s locked for %lld s after %d wrong passwords", name.c_str(), kGuessLockSeconds,
        kGuessesBeforeLock);
    return true;
}

// Called after a right password, so earlier wrong ones no longer count toward a lock.
void ClearGuesses(const std::string& name)
{
    std::lock_guard<std::mutex> lock(g_guessMutex);
    g_guesses.erase(name);
}

void ClearAllGuesses()
{
    std::lock_guard<std::mutex> lock(g_guessMutex);
    g_guesses.clear();
}

// Same cost for a user that does not exist, so the answer time tells nothing.
void SpendCheckTime(const std::string& password)
{
    // Static, so the hash is built once on the first call; CheckPassword's result is dropped, and
    // only the time it takes matters.
    static const PasswordHash dummy = HashPassword("unused");
    CheckPassword(dummy, password);
}

} // namespace

SimSessions::SimSessions(SimSite& site)
    : m_site(site)
{
}

// Under the lock, so no reader sees the new session with the old history or serial. A cloud
// session sets the viewer to 0, a local one to the user's id.
void SimSessions::Start(const Session& session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_session = session;
    m_history.clear();
    ++m_serial;
    m_site.SetViewer(session.cloud ? 0 : session.user.userId);
}

// Checks run in a fixed order: arguments, address, user lookup, lock, then password. An unknown or
// locked user never reaches the password check that counts guesses.
int SimSessions::Login(
    const std::string& server, int port, const std::string& user, const std::string& password)
{
    if (user.empty())
        return SVC_ERR_INVALID_ARG;
    Session s;
    // For a local login the port argument is ignored. A start-up port outside 1 to 65535 falls
    // back to 6003.
    if (server.empty()) {
        // A local login reaches the server of the start-up record.
        const CStartupParam startup = m_site.Config().startup;
        s.user.serverAddr = startup.serverAddr.empty() ? "127.0.0.1" : startup.serverAddr;
        s.user.port = startup.port > 0 && startup.port <= 65535 ? startup.port : kDefaultPort;
    } else {
        if (port < 1 || port > 65535)
            return SVC_ERR_INVALID_ARG;
        // A malformed host answers as unreachable, not as an invalid argument.
        if (!ValidHost(server))
            return SVC_ERR_SERVER_UNREACHABLE;
        s.user.serverAddr = server;
        s.user.port = port;
    }
    SimUser found;
    // An unknown user costs the same hashing time and gets the same error as a wrong password.
    if (!m_site.UserByName(user, &found)) {
        SpendCheckTime(password);
        ORVANE_LOG(3, "login refused: unknown user");
        return SVC_ERR_WRONG_CREDENTIALS;
    }
    // A locked account answers the same whatever the password, so that the
    // answer confirms no guess.
    if (found.locked || GuessesLocked(found.name)) {
        SpendCheckTime(password);
        ORVANE_LOG(3, "login refused for %s: account locked", user.c_str());
        return SVC_ERR_USER_LOCKED;
    }
    if (!CheckPassword(found.password, password)) {
        ORVANE_LOG(3, "login refused for %s: wrong password", user.c_str());
        // The wrong password that fills the count already answers USER_LOCKED rather than
        // WRONG_CREDENTIALS.
        return CountGuess(found.name) ? SVC_ERR_USER_LOCKED : SVC_ERR_WRONG_CREDENTIALS;
    }
    ClearGuesses(found.name);
    s.active = true;
    s.user.userId = found.id;
    s.user.userName = found.name;
    // The password is kept as typed; Unlock does not compare against it but checks against the
    // stored hash again.
    s.user.password = password;
    s.user.userLevel = found.level;
    Start(s);
    ORVANE_LOG(2, "%s logged in at %s:%d", user.c_str(), s.user.serverAddr.c_str(), s.user.port);
    return 0;
}

// Only the cloud account session changes here; a local session already logged in stays as it is.
// An account found under the other area answers as unknown.
int SimSessions::LoginCloud(int area, const std::string& account, const std::string& password)
{
    if (account.empty() || (area != CLOUD_AREA_CHINA && area != CLOUD_AREA_INTERNATIONAL))
        return SVC_ERR_INVALID_ARG;
    const CloudAccount* found = FindCloudAccount(account);
    if (!found || found->area != area) {
        SpendCheckTime(password);
        ORVANE_LOG(3, "cloud login refused: unknown account in area %d", area);
        return SVC_ERR_WRONG_CREDENTIALS;
    }
    if (!CheckPassword(found->password, password)) {
        ORVANE_LOG(3, "cloud login refused for %s: wrong password", account.c_str());
        return SVC_ERR_WRONG_CREDENTIALS;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cloud.active = true;
    m_cloud.area = area;
    m_cloud.account = account;
    m_cloud.password = password;
    ORVANE_LOG(2, "cloud account %s logged in", account.c_str());
    return 0;
}

// Appends to the list it is given without clearing it.
int SimSessions::CloudDevices(std::list<CCloudDevBean>& devices)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_cloud.active)
        return SVC_ERR_NOT_LOGGED_IN;
    const CloudAccount* account = FindCloudAccount(m_cloud.account);
    if (!account)
        return SVC_ERR_NOT_LOGGED_IN;
    // Each entry is copied, so a state override changes only what is handed back and never the
    // account's own record.
    for (CCloudDevBean vms : account->vms) {
        const auto state = m_cloudStates.find(vms.devId);
        if (state != m_cloudStates.end())
            vms.state = state->second;
        devices.push_back(vms);
    }
    return 0;
}

int SimSessions::LoginCloudDev(const CCloudDevBean& device)
{
    // The cloud session is copied and the lock released before the account lookup.
    CloudSession cloud;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        cloud = m_cloud;
    }
    if (!cloud.active)
        return SVC_ERR_NOT_LOGGED_IN;
    const CloudAccount* account = FindCloudAccount(cloud.account);
    if (!account)
        return SVC_ERR_NOT_LOGGED_IN;
    const auto vms = std::find_if(account->vms.begin(), account->vms.end(),
        [&](const CCloudDevBean& v) { return !device.devId.empty() && v.devId == device.devId; });
    if (vms == account->vms.end())
        return SVC_ERR_NOT_FOUND;
    // A state set through SetCloudDeviceState wins over the listed one; only state 1 counts as
    // online.
    int state = vms->state;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_cloudStates.find(vms->devId);
        if (it != m_cloudStates.end())
            state = it->second;
    }
    if (state != 1)
        return kDeviceOffline;

    Session s;
    s.active = true;
    s.cloud = true;
    s.user.userId = kCloudUserIdBase + static_cast<long long>(vms - account->vms.begin());
    s.user.userName = vms->accountName;
    s.user.password = cloud.password;
    s.user.userLevel = USER_LEVEL_SUPER_ADMIN; // the account owns its VMS devices
    // For a cloud session the server address holds the VMS id, not a network address.
    s.user.serverAddr = vms->devId;
    s.user.port = kDefaultPort;
    Start(s);
    // Runs after Start, once the session already names this VMS; the log reports how many cameras
    // it added.
    const int added = SyncCloudCameras(m_site, *account);
    ORVANE_LOG(2, "%s logged in to cloud device %s; %d cloud camera(s) added", vms->accountName.c_str(),
        vms->devId.c_str(), added);
    return 0;
}

// Ends only the login session; the cloud account session stays, so LoginCloudDev can follow
// without a new cloud login.
int SimSessions::Logout()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_session.active)
        return SVC_ERR_NOT_LOGGED_IN;
    ORVANE_LOG(2, "%s logged out", m_session.user.userName.c_str());
    m_session = Session();
    m_site.SetViewer(0);
    ++m_serial;
    m_history.clear();
    return 0;
}

// Only marks the session; Unlock clears the mark after a right password.
int SimSessions::Lock()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_session.active)
        return SVC_ERR_NOT_LOGGED_IN;
    m_session.locked = true;
    return 0;
}

int SimSessions::Unlock(const std::string& password)
{
    Session s;
    std::string cloudAccount;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        s = m_session;
        cloudAccount = m_cloud.account;
    }
    if (!s.active)
        return SVC_ERR_NOT_LOGGED_IN;
    bool right = false;
    // Wrong unlocks count under the same name as logins, so they add to the same lock: the cloud
    // account's name for a cloud session, the user's name otherwise.
    const std::string name = s.cloud ? cloudAccount : s.user.userName;
    if (GuessesLocked(name)) {
        SpendCheckTime(password);
        return SVC_ERR_USER_LOCKED;
    }
    if (s.cloud) {
        const CloudAccount* account = FindCloudAccount(cloudAccount);
        right = account && CheckPassword(account->password, password);
    } else {
        SimUser user;
        // The user is read again by id, so a user removed since logging in cannot unlock.
        right = m_site.UserById(s.user.userId, &user) && CheckPassword(user.password, password);
    }
    if (!right)
        return CountGuess(name) ? SVC_ERR_USER_LOCKED : SVC_ERR_WRONG_CREDENTIALS;
    ClearGuesses(name);
    std::lock_guard<std::mutex> lock(m_mutex);
    // The session may have changed during the check; the mark is cleared only if the same user id
    // is still logged in.
    if (m_session.active && m_session.user.userId == s.user.userId)
        m_session.locked = false;
    return 0;
}

int SimSessions::Status()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_session.active ? SESSION_STATUS_LOGGED_IN : SESSION_STATUS_LOGGED_OUT;
}

int SimSessions::CheckSession()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_session.active ? SVC_OK : SVC_ERR_NOT_LOGGED_IN;
}

int SimSessions::RenewPush()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_session.active)
        return SVC_ERR_NOT_LOGGED_IN;
    return m_pushRenewable ? SVC_OK : SVC_ERR_KEEP_ALIVE;
}

int SimSessions::UserInfo(CUserBean& user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_session.active)
        return SVC_ERR_NOT_LOGGED_IN;
    user = m_session.user;
    return 0;
}

bool SimSessions::HasPermission(int permission)
{
    Session s;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        s = m_session;
    }
    // Logged out or out of range is false; a cloud session holds every permission in range.
    if (!s.active || permission < 0 || permission > kMaxPermission)
        return false;
    if (s.cloud)
        return true;
    // Read live: a change of rights applies at once.
    SimUser user;
    return m_site.UserById(s.user.userId, &user) && HoldsPermission(user, permission);
}

bool SimSessions::HasCapability(int capability)
{
    // A capability hidden site-wide is hidden from everyone. Otherwise a logged-out or cloud
    // session sees it, and a local user sees it unless their own list hides it.
    if (capability < 0 || capability >= UI_CAPABILITY_COUNT)
        return false;
    Session s;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_siteHiddenCapabilities.count(capability))
            return false;
        s = m_session;
    }
    if (!s.active || s.cloud)
        return true;
    SimUser user;
    if (!m_site.UserById(s.user.userId, &user))
        return false;
    return std::find(user.hiddenCapabilities.begin(), user.hiddenCapabilities.end(), capability)
        == user.hiddenCapabilities.end();
}

// The area is only validated; the answer is whatever SetNatType last set, 6 after Reset.
int SimSessions::NatType(int area, int& type)
{
    if (area != CLOUD_AREA_CHINA && area != CLOUD_AREA_INTERNATIONAL)
        return SVC_ERR_INVALID_ARG;
    // The probe asks the cloud's servers and takes a moment.
    std::this_thread::sleep_for(std::chrono::milliseconds(kNatDetectMs));
    std::lock_guard<std::mutex> lock(m_mutex);
    type = m_natType;
    return 0;
}

int SimSessions::AddHistory(const std::list<CHN_ID>& ids)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_session.active)
        return SVC_ERR_NOT_LOGGED_IN;
    // The list is newest first; it goes in front as it is.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (*it <= 0)
            continue;
        m_history.erase(std::remove(m_history.begin(), m_history.end(), *it), m_history.end());
        m_history.push_front(*it);
    }
    while (m_history.size() > kHistoryLimit)
        m_history.pop_back();
    return 0;
}

int SimSessions::History(std::list<CHN_ID>& ids)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_session.active)
        return SVC_ERR_NOT_LOGGED_IN;
    // Replaces the caller's list rather than appending to it.
    ids.assign(m_history.begin(), m_history.end());
    return 0;
}

int SimSessions::RemoveHistory(const std::set<CHN_ID>& ids)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_session.active)
        return SVC_ERR_NOT_LOGGED_IN;
    m_history.erase(
        std::remove_if(m_history.begin(), m_history.end(), [&](CHN_ID id) { return ids.count(id) > 0; }),
        m_history.end());
    return 0;
}

int SimSessions::ClearHistory()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_session.active)
        return SVC_ERR_NOT_LOGGED_IN;
    m_history.clear();
    return 0;
}

// Everything returns to its starting state, including the guess counts of every name, not only the
// session's.
void SimSessions::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_session = Session();
    m_site.SetViewer(0);
    ++m_serial;
    m_cloud = CloudSession();
    m_history.clear();
    m_pushRenewable = true;
    m_siteHiddenCapabilities.clear();
    m_natType = 6;
    m_cloudStates.clear();
    ClearAllGuesses();
}

void SimSessions::SetPushRenewable(bool renewable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pushRenewable = renewable;
}

// Turning a capability on removes it from the site's hidden set; turning it off adds it.
void SimSessions::SetSiteCapability(int capability, bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (on)
        m_siteHiddenCapabilities.erase(capability);
    else
        m_siteHiddenCapabilities.insert(capability);
}

void SimSessions::SetNatType(int type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_natType = type;
}

// Only a VMS id listed under some cloud account is accepted. Any state value is stored, though
// LoginCloudDev treats only 1 as online.
int SimSessions::SetCloudDeviceState(const std::string& devId, int state)
{
    for (const CloudAccount& account : CloudAccounts()) {
        for (const CCloudDevBean& vms : account.vms) {
            if (vms.devId == devId) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_cloudStates[devId] = state;
                return 0;
            }
        }
    }
    return SVC_ERR_NOT_FOUND;
}

bool SimSessions::IsLoggedIn(const std::string& userName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // For a cloud session the name compared is the VMS's account name.
    return m_session.active && m_session.user.userName == userName;
}

bool SimSessions::IsCloudLoggedIn()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cloud.active;
}

} // namespace sim

namespace sim {

long long SimSessions::Serial()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The counter keeps its value while logged out; callers see 0 so that no session matches a
    // stale serial.
    return m_session.active ? m_serial : 0;
}

bool SimSessions::IsCloud()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_session.active && m_session.cloud;
}

} // namespace sim
