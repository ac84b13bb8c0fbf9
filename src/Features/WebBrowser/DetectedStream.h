#pragma once

#include <QString>

// The last stream a page reported: its address (always http or https), the
// origin of the frame that reported it, that frame's title and the host of
// the page it was reported on (from the engine, not from the message).
struct DetectedStream {
    QString url;
    QString referer;
    QString title;
    QString pageHost;

    friend bool operator==(const DetectedStream&, const DetectedStream&) = default;
};
