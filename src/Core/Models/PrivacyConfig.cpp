/*
 * Decodes the service's policy configuration. Each of the seven fields is read with `optional`, so
 * a missing or null key leaves that field absent, and `ipLocation` is kept as the service sends
 * it.
 */
#include "Core/Models/PrivacyConfig.h"

PrivacyConfig PrivacyConfig::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    PrivacyConfig c;
    c.ttUrl = r.optional<QString>("ttUrl");
    c.ppUrl = r.optional<QString>("ppUrl");
    c.uxpUrl = r.optional<QString>("uxpUrl");
    c.ttVersion = r.optional<std::int64_t>("ttVersion");
    c.ppVersion = r.optional<std::int64_t>("ppVersion");
    c.uxpVersion = r.optional<std::int64_t>("uxpVersion");
    c.ipLocation = r.optional<QString>("ipLocation");
    return c;
}
