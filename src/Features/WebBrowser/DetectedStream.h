#pragma once

#include <QString>

// The last stream a page reported: its address (always http or https), the
// origin of the frame that reported it and that frame's title.
struct DetectedStream {
    QString url;
    QString referer;
    QString title;

    friend bool operator==(const DetectedStream&, const DetectedStream&) = default;
};
