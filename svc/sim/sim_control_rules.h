#pragma once
// Test control of the rights table beside sim_control.h: the operations that
// change nothing, the gate's answer, and accounts deleted behind the
// service's back.

#include <string>
#include <utility>
#include <vector>

#include "sim_control.h"

namespace simctl {

// The operations that change nothing (true: they hand out a secret).
SIMCTL_EXPORT std::vector<std::pair<std::string, bool>> OpReads();
// What the table's gate answers a call of `op` now (0: it may go on).
SIMCTL_EXPORT int GateOp(const std::string& op);
// Deletes an account as another client would, while it may be logged in.
SIMCTL_EXPORT int RemoveUser(const std::string& name);

} // namespace simctl
