#pragma once
// site.json: the saved views, the sequence resources and the users' own
// channel rights words, each under keys of their own (older files lack them).

#include <QJsonArray>
#include <QJsonObject>

#include "json_fields.h"
#include "site_data.h"

namespace sim {

QJsonArray ViewsToJson(const SiteData& site);
QJsonArray PatrolsToJson(const SiteData& site);
// Entries that cannot be read are dropped and noted.
void ViewsFromJson(const QJsonObject& root, SiteData& site, JsonFields& fields);
void PatrolsFromJson(const QJsonObject& root, SiteData& site, JsonFields& fields);

QJsonArray ChannelRightsToJson(const std::map<long long, int>& rights);
std::map<long long, int> ChannelRightsFromJson(const QJsonObject& user, JsonFields& fields);

} // namespace sim
