// CCommonUtil: account passwords on their way to the user operations, and the
// permission ids.
#include "common_util.h"

#include "permission_table.h"
#include "sim_users.h"
#include "svc_codes.h"

namespace {
// The tag tells an account password from the stored passwords of the same
// cipher; the lead byte lets an empty password have a cipher text too.
const std::string kTag = "ovpw1:";
constexpr char kLead = '\x01';
} // namespace

int CCommonUtil::Encrypt(const std::string& plain, std::string& out)
{
    const std::string sealed = EncryptPassword(std::string(1, kLead) + plain);
    if (sealed.empty()) {
        out.clear();
        return SVC_ERR_FAILED;
    }
    out = kTag + sealed;
    return 0;
}

int CCommonUtil::ConvertPermToNormal(int id, int variant)
{
    const sim::PermissionDef* def = sim::FindPermission(id);
    if (!def || variant < 0 || variant > 1)
        return -1;
    return def->numbers[variant];
}

int CCommonUtil::IsMenuPermissionType(int id)
{
    const sim::PermissionDef* def = sim::FindPermission(id);
    return def && def->menu ? 1 : 0;
}

namespace sim {

bool DecryptAccountPassword(const std::string& text, std::string& plain)
{
    plain.clear();
    if (text.compare(0, kTag.size(), kTag) != 0)
        return false;
    std::string opened = CCommonUtil::DecryptPassword(text.substr(kTag.size()));
    if (opened.empty() || opened[0] != kLead)
        return false;
    plain = opened.substr(1);
    return true;
}

} // namespace sim
