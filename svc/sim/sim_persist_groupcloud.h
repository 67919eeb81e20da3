#pragma once
// site.json: the network keyboard tables ("netKeyboard") and the cloud
// accounts' devices and sharings ("cloudDevices"), each under a key of its own
// (older files lack them: empty tables, cloud data seeded on first use).

#include <QJsonObject>

#include "json_fields.h"
#include "site_data.h"

namespace sim {

void GroupCloudToJson(const SiteData& site, QJsonObject& root);
// Entries that cannot be read are dropped and noted. Call after the devices
// and the id counters were read: reserved cloud device ids stay reserved.
void GroupCloudFromJson(const QJsonObject& root, SiteData& site, JsonFields& fields);

} // namespace sim
