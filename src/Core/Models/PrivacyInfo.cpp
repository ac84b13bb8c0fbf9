/*
 * Reads and writes the stored policy state as JSON. `encode` writes exactly the keys that `decode`
 * reads, so a saved state decodes back to the same values.
 */
#include "Core/Models/PrivacyInfo.h"

PrivacyInfo PrivacyInfo::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    PrivacyInfo info;
    info.ttUrl = r.optional<QString>("ttUrl");
    info.ppUrl = r.optional<QString>("ppUrl");
    info.uxpUrl = r.optional<QString>("uxpUrl");
    info.ttVersion = r.optional<std::int64_t>("ttVersion");
    info.ppVersion = r.optional<std::int64_t>("ppVersion");
    info.uxpVersion = r.optional<std::int64_t>("uxpVersion");
    // This is the only required key. A stored state without a boolean here fails to decode instead
    // of falling back to false.
    info.hasUpdatedPrivacy = r.required<bool>("hasUpdatedPrivacy");
    return info;
}

jsonc::Json PrivacyInfo::encode() const
{
    return jsonc::ObjectWriter()
        .set("ttUrl", ttUrl)
        .set("ppUrl", ppUrl)
        .set("uxpUrl", uxpUrl)
        .set("ttVersion", ttVersion)
        .set("ppVersion", ppVersion)
        .set("uxpVersion", uxpVersion)
        .set("hasUpdatedPrivacy", hasUpdatedPrivacy)
        .take();
}
