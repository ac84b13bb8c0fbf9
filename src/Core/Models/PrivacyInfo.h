#pragma once

#include "Core/Models/JsonCoding.h"

#include <QString>
#include <optional>

// The policy state kept between launches: the document addresses and versions
// last stored, and whether the user has answered the consent sheet since.
struct PrivacyInfo {
    std::optional<QString> ttUrl;
    std::optional<QString> ppUrl;
    std::optional<QString> uxpUrl;
    std::optional<std::int64_t> ttVersion;
    std::optional<std::int64_t> ppVersion;
    std::optional<std::int64_t> uxpVersion;
    bool hasUpdatedPrivacy = false;

    static PrivacyInfo decode(jsonc::Value v, const std::string& path);
    jsonc::Json encode() const;
};
