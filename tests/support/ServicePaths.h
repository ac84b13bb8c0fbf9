#pragma once

namespace testsupport {

// The maker's API paths the tests serve on the local content service.
inline constexpr auto kChannelAll = "/api/v4/vexorama/metaSearch/android/channelAll";
inline constexpr auto kChannelNext = "/api/v4/vexorama/metaSearch/android/channelNext";
inline constexpr auto kPolicy = "/api/v4/vexorama/metaSearch/android/policy";
inline constexpr auto kMoreLike = "/api/v4/vexorama/moreLike/recommend/imdb";
inline constexpr auto kSuggest = "/api/v4/vexorama/metaSearch/android/suggestKeywords";
inline constexpr auto kSearch = "/api/v4/vexorama/metaSearch/search";

}  // namespace testsupport
