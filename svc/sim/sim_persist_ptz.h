#pragma once
// site.json: the PTZ cameras' routes, recorded patrols, guards and speeds
// under the key "ptz" (older files lack it and load with none).

#include <QJsonArray>
#include <QJsonValue>

#include "json_fields.h"
#include "sim_ptz_data.h"

namespace sim {

QJsonArray PtzToJson(const PtzData& ptz);
// Entries that cannot be read are dropped and noted.
PtzData PtzFromJson(const QJsonValue& value, JsonFields& fields);

} // namespace sim
