#pragma once

#include "Navigation/PageReach.h"

#include <QString>

// The last stream a page reported: its address (always http or https), the
// origin of the frame that reported it, that frame's title, the host of the
// page it was reported on (from the engine, not from the message) and how far
// that page may reach.
struct DetectedStream {
    QString url;
    QString referer;
    QString title;
    QString pageHost;
    PageReach reach = PageReach::publicNetwork;

    friend bool operator==(const DetectedStream&, const DetectedStream&) = default;
};
