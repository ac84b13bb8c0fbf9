#pragma once

#include "Core/Models/JsonCoding.h"

#include <QString>

#include <cstdint>
#include <optional>

// The policy configuration of the service: the three document addresses and
// versions, and the client's country code as the service sees it.
struct PrivacyConfig {
    std::optional<QString> ttUrl;
    std::optional<QString> ppUrl;
    std::optional<QString> uxpUrl;
    std::optional<std::int64_t> ttVersion;
    std::optional<std::int64_t> ppVersion;
    std::optional<std::int64_t> uxpVersion;
    std::optional<QString> ipLocation;

    bool operator==(const PrivacyConfig&) const = default;

    static PrivacyConfig decode(jsonc::Value v, const std::string& path);
};
