/*
 * Each deployment value comes from its environment variable when that variable is set, and
 * otherwise from the string built into BuildConfig. The version and the build number come only
 * from BuildConfig and cannot be overridden.
 */
#include "Core/Networking/Config.h"

#include "BuildConfig.h"

#include <QByteArray>

namespace Config {
namespace {
// A variable that is set but empty still counts as set, so it yields an empty string instead of
// the built-in value.
QString fromEnvOr(const char* name, const char* builtIn)
{
    if (qEnvironmentVariableIsSet(name))
        return qEnvironmentVariable(name);
    return QString::fromUtf8(builtIn);
}
}  // namespace

QString apiBase()
{
    QString base = fromEnvOr("PELIMORA_API_BASE", BuildConfig::apiBase);
    // Every endpoint is appended to it.
    if (!base.endsWith(u'/'))
        base.append(u'/');
    return base;
}

QString ga4Endpoint()
{
    return fromEnvOr("PELIMORA_GA4_ENDPOINT", BuildConfig::ga4Endpoint);
}

QString ga4MeasurementId()
{
    return fromEnvOr("PELIMORA_GA4_MEASUREMENT_ID", BuildConfig::ga4MeasurementId);
}

QString ga4ApiSecret()
{
    return fromEnvOr("PELIMORA_GA4_API_SECRET", BuildConfig::ga4ApiSecret);
}

QString updateFeed()
{
    return fromEnvOr("PELIMORA_UPDATE_FEED", BuildConfig::updateFeed);
}

QString worldCupUrl()
{
    return fromEnvOr("PELIMORA_WORLD_CUP_URL", BuildConfig::worldCupUrl);
}

QString shortVersion()
{
    return QString::fromUtf8(BuildConfig::shortVersion);
}

QString buildNumber()
{
    return QString::fromUtf8(BuildConfig::buildNumber);
}

}  // namespace Config
