// Rule lists and stored compiled lists are read from text and from disk: no
// input may crash the parser or the store's reader, and a list that compiles
// must decide exactly as running each of its expressions would (the literal
// index must never hide a match).
#include "Core/AdBlock/ContentRuleList.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

namespace {

const char* const kUrls[] = {
    "https://ads.example.com/banner12.gif?x=1",     "http://tracker.example.net/pixel.png",
    "https://www.example.org/index.html",           "https://cdn.example.com/AD-SLOT/x.JS",
    "http://127.0.0.1:8080/doubleclick.net/ad.png",
};

bool naiveBlocks(const QList<ContentRule>& rules, const ContentRequest& request)
{
    for (const ContentRule& rule : rules) {
        if (rule.action != ContentRule::Action::Block)
            continue;
        const ContentRuleTrigger& t = rule.trigger;
        if (t.loadTypes
            && !(t.loadTypes & (request.thirdParty ? ContentRuleTrigger::ThirdParty : ContentRuleTrigger::FirstParty)))
            continue;
        if (t.resourceTypes && !(t.resourceTypes & static_cast<std::uint32_t>(request.resourceType)))
            continue;
        if (!t.ifDomain.isEmpty())
            continue;  // the requests below carry no document host, which no list names
        const QRegularExpression re(t.urlFilter,
                                    t.caseSensitive ? QRegularExpression::NoPatternOption
                                                    : QRegularExpression::CaseInsensitiveOption);
        if (re.match(request.url).hasMatch())
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        ContentRuleList::fromBytes(QStringLiteral("fuzz"), bytes);
    } catch (const ContentRuleError&) { }
    try {
        const auto list = ContentRuleList::compile(QStringLiteral("fuzz"), bytes);
        for (const char* url : kUrls) {
            for (bool thirdParty : {false, true}) {
                const ContentRequest request{QString::fromLatin1(url), QString(), thirdParty,
                                             ContentResourceType::Image};
                if (list->shouldBlock(request) != naiveBlocks(list->rules(), request))
                    std::abort();
            }
        }
        (void)list->hidingRulesJson();
        const auto copy = ContentRuleList::fromBytes(QStringLiteral("fuzz"), list->toBytes());
        if (copy->rules() != list->rules())
            std::abort();
    } catch (const ContentRuleError&) { }
    return 0;
}
