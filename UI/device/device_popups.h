#pragma once
// The notification pop-ups of device management: information, failure, and
// the text of a service code.

#include <QString>

namespace DevicePopups {

void Inform(const QString& text);
void Fail(const QString& text);
void FailCode(int code);

} // namespace DevicePopups
