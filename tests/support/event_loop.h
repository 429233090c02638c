// The application's event loop, run as main() runs it.
#pragma once

#include <functional>

namespace windowtest {

// Runs the event loop with an action queued in it; returns the loop's exit
// status, or -1 when the loop had to be stopped because nothing ended it.
int runEventLoopWith(const std::function<void()> &action);

} // namespace windowtest
