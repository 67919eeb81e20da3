#pragma once
// The stored form of a user's rights, in keys of the user entry of site.json:
// "permissions" (every number held, as files before the rights lists had it),
// "menuPermissions", "resourcePermissions" ([{"permission": n, "resources": [ids]}])
// and "noPassword".

#include <QJsonObject>

#include "json_fields.h"
#include "site_data.h"

namespace sim {

void UserRightsToJson(const SimUser& user, QJsonObject& o);
// Reads the rights; a file without the lists (older ones) leaves every number
// it held in user.permissions and returns true: MigrateUserRights sorts them
// once the site's devices are read.
bool UserRightsFromJson(const QJsonObject& o, SimUser& user, JsonFields& fields);
void MigrateUserRights(SimUser& user, const SiteData& site, JsonFields& fields);

} // namespace sim
