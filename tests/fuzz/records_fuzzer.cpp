// Service answers come from the network: decoding any bytes must either give
// a record or a DecodingError, never crash or throw anything else.
#include "Core/Models/ChannelBean.h"
#include "Core/Models/MoreLikeItem.h"
#include "Core/Models/PrivacyConfig.h"
#include "Core/Models/PrivacyInfo.h"
#include "Core/Models/SearchPromptBean.h"
#include "Core/Models/SearchResultItem.h"
#include "Core/Networking/Entity.h"
#include "Core/Persistence/PlaybackRecord.h"

#include <cstdint>
#include <cstdlib>

namespace {
template <typename T>
void tryDecode(const jsonc::Json& json)
{
    try {
        (void)jsonc::decode<T>(json);
    } catch (const jsonc::DecodingError&) { }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    jsonc::Json json;
    try {
        json = jsonc::parse(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size);
    } catch (const jsonc::DecodingError&) {
        return 0;
    }
    tryDecode<Entity<QList<ChannelBean>>>(json);
    tryDecode<Entity<ChannelBean>>(json);
    tryDecode<Entity<SearchResults>>(json);
    tryDecode<Entity<SearchPrompts>>(json);
    tryDecode<Entity<MoreLikeResponse>>(json);
    tryDecode<Entity<PrivacyConfig>>(json);
    tryDecode<PlaybackRecord>(json);
    tryDecode<PrivacyInfo>(json);
    return 0;
}
