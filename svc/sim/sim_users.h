#pragma once
// The account operations: listing, adding, changing and deleting users
// under the rank rules, and the markers that stand for stored passwords.
//
// Rank: a lower level number is a higher rank. An account changes only
// accounts of a lower rank, and its own only in its password; it grants no
// permission and no resource it does not hold itself, and an Operator none of
// the permissions Operators are never given. The last Super Administrator is
// neither deleted nor demoted.

#include <list>
#include <map>
#include <mutex>
#include <string>

#include "records_session.h"
#include "site_data.h"

namespace sim {

class SimSite;
class SimSessions;

// The account password inside CCommonUtil::Encrypt's text; false for any other text.
bool DecryptAccountPassword(const std::string& text, std::string& plain);
// Names: 1-32 letters, digits, "_", "-", "+" or ".".
bool IsValidUserName(const std::string& name);

class SimUsers {
public:
    SimUsers(SimSite& site, SimSessions& sessions);

    int Query(std::list<CUserBean>& users);
    int Get(long long id, CUserBean& user);
    int Add(CUserBean& user);
    int Modify(const CUserBean& user);
    // Names and levels of the accounts, for the log; filled also when refused.
    int Delete(const std::list<long long>& ids, std::map<long long, SimUser>* targets);

    // The marker of an account's stored password ("" for none).
    std::string Marker(const SimUser& user);
    void Reset();

private:
    int Caller(SimUser& caller);
    CUserBean ToBean(const SimUser& user, bool full);
    // 0, or why the caller may not give the account these rights.
    int CheckGrant(const SimUser& caller, int level, const CUserBean& wanted);

    SimSite& m_site;
    SimSessions& m_sessions;
    std::mutex m_mutex;
    std::map<long long, std::string> m_markers;
};

} // namespace sim
