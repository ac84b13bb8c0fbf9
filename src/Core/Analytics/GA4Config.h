#pragma once

#include <QString>

// The analytics property this build reports to (from the build configuration,
// overridable by PELIMORA_GA4_MEASUREMENT_ID and PELIMORA_GA4_API_SECRET).
namespace GA4Config {

QString measurementId();
// Secret: never log it.
QString apiSecret();
// True when there is a secret and the measurement id begins with "G-".
bool isConfigured();

}  // namespace GA4Config
