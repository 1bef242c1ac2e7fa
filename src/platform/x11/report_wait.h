#pragma once

// Sleeping on a connection's socket and a wake eventfd until the reports a watch takes off the
// connection say that something changed.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/x11/x_connection.h"

namespace quill::x11 {

// The DAMAGE extension's first event number; nullopt where the server has no usable DAMAGE.
std::optional<int> damageEventBase(Display* d);
// An eventfd for wakeWaiter; -1 when none can be made.
int makeWakeFd();
void wakeWaiter(int wakeFd);
// Calls `takeReports` with the connection locked (not when it is lost) until it returns true, the
// wake fd is written or `milliseconds` pass; true for a change or a wake.
bool waitForReports(XConnection& connection, int wakeFd, std::uint32_t milliseconds,
                    const std::function<bool()>& takeReports);

}  // namespace quill::x11
