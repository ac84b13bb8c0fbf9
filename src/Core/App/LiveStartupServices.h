#pragma once

#include "Core/App/PelimoratvOSApp.h"

class Clock;

// The start-up services of the running application: the real settings, debug
// log, languages, zone, analytics and updater.
StartupServices liveStartupServices(Clock* clock = nullptr);
