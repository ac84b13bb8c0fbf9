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
#include <string>

namespace {
template <typename T>
void tryDecode(jsonc::Value json)
{
    try {
        (void)jsonc::decode<T>(json);
    } catch (const jsonc::DecodingError&) { }
}

void decodeAll(jsonc::Value json)
{
    tryDecode<Entity<QList<ChannelBean>>>(json);
    tryDecode<Entity<ChannelBean>>(json);
    tryDecode<Entity<SearchResults>>(json);
    tryDecode<Entity<SearchPrompts>>(json);
    tryDecode<Entity<MoreLikeResponse>>(json);
    tryDecode<Entity<PrivacyConfig>>(json);
    tryDecode<PlaybackRecord>(json);
    tryDecode<PrivacyInfo>(json);
}
}  // namespace

// The tree and the compact document accept and refuse the same texts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* begin = reinterpret_cast<const char*>(data);
    std::string treeRefusal;
    jsonc::Json json;
    try {
        json = jsonc::parse(begin, begin + size);
        decodeAll(json);
    } catch (const jsonc::DecodingError& e) {
        treeRefusal = e.what();
    }
    std::string documentRefusal;
    try {
        const jsonc::Document doc = jsonc::parseDocument(begin, begin + size);
        decodeAll(jsonc::root(doc));
    } catch (const jsonc::DecodingError& e) {
        documentRefusal = e.what();
    }
    if (documentRefusal != treeRefusal)
        std::abort();
    return 0;
}
