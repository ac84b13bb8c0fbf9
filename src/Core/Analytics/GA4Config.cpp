/*
 * Reads the analytics measurement id and secret from Config; configured means a non-empty secret
 * and a "G-" id.
 */
#include "Core/Analytics/GA4Config.h"

#include "Core/Networking/Config.h"

namespace GA4Config {

QString measurementId()
{
    return Config::ga4MeasurementId();
}

QString apiSecret()
{
    return Config::ga4ApiSecret();
}

bool isConfigured()
{
    return !apiSecret().isEmpty() && measurementId().startsWith(QLatin1String("G-"));
}

}  // namespace GA4Config
