#pragma once
// Who receives the graphics side's reports on the logic thread.  A report
// made while no receiver is installed is a wiring fault: it is written to the
// log, once per report until a receiver is installed again, instead of
// vanishing.

#include "GfxLogicBridge/IGameLogicNotification.h"

// The installed receiver; without one, null and the log line naming the report.
IGameLogicNotification* NotificationReceiver(IGameLogicNotification* installed, const char* report);
