// Matching: the compiled list, its literal index, and what it blocks; the
// hiding rules as the page script takes them.
#include "Core/AdBlock/ContentRuleList.h"

#include "Core/AdBlock/ContentRuleSyntax.h"
#include "Core/AdBlock/RegistrableDomain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <unordered_map>

using ContentRuleSyntax::isPlainText;
using ContentRuleSyntax::matchesEverything;
using ContentRuleSyntax::patternFor;
using ContentRuleSyntax::requiredLiterals;

namespace {

// Literal texts shorter than this would make most addresses candidates; such
// rules are checked on every request instead.
constexpr int kShortestIndexedLiteral = 3;
// Texts at least this long are rare enough in addresses to be chosen by how
// few rules share them.
constexpr std::size_t kPreferredLiteralLength = 6;

bool domainListMatches(const QStringList& list, const QString& host)
{
    for (const QString& entry : list) {
        if (entry.startsWith(QLatin1Char('*'))) {
            const QStringView name = QStringView(entry).mid(1);
            if (host == name
                || (host.endsWith(name) && host.size() > name.size()
                    && host[host.size() - name.size() - 1] == QLatin1Char('.')))
                return true;
        } else if (host == entry) {
            return true;
        }
    }
    return false;
}

// The address in lower-case ASCII bytes, as the literal index holds its
// texts, in a buffer of this thread's (no allocation per request).
std::string_view lowerAscii(const QString& text)
{
    thread_local std::string out;
    out.resize(static_cast<std::size_t>(text.size()));
    const QChar* data = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = data[i].unicode();
        out[static_cast<std::size_t>(i)] = u < 0x80 ? static_cast<char>((u >= 'A' && u <= 'Z') ? u + 32 : u) : '\x80';
    }
    return out;
}

QString lowered(QString text)
{
    const bool upper = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isUpper(); });
    return upper ? std::move(text).toLower() : text;
}

// The host in an address as QUrl writes it out in full: what QUrl::host
// gives (an IPv6 address without its brackets), in lower case. Taken from the
// text the request carries anyway, which costs far less than asking QUrl.
QString hostIn(const QString& url)
{
    const qsizetype n = url.size();
    const qsizetype colon = url.indexOf(QLatin1Char(':'));
    if (colon < 0 || colon + 2 >= n || url[colon + 1] != QLatin1Char('/') || url[colon + 2] != QLatin1Char('/'))
        return {};
    qsizetype begin = colon + 3;
    qsizetype end = begin;
    while (end < n && url[end] != QLatin1Char('/') && url[end] != QLatin1Char('?') && url[end] != QLatin1Char('#'))
        ++end;
    for (qsizetype i = end; i > begin; --i) {
        if (url[i - 1] == QLatin1Char('@')) {
            begin = i;
            break;
        }
    }
    if (begin < end && url[begin] == QLatin1Char('[')) {
        const qsizetype close = url.indexOf(QLatin1Char(']'), begin);
        if (close < 0 || close > end)
            return {};
        return lowered(url.mid(begin + 1, close - begin - 1));
    }
    qsizetype hostEnd = begin;
    while (hostEnd < end && url[hostEnd] != QLatin1Char(':'))
        ++hostEnd;
    return lowered(url.mid(begin, hostEnd - begin));
}

// The host of the top document: a page's loads come one after another for
// the same document, so the last one is remembered.
QString documentHostOf(const QUrl& topDocument)
{
    thread_local QUrl lastDocument;
    thread_local QString lastHost;
    if (topDocument != lastDocument || lastDocument.isEmpty()) {
        lastHost = lowered(topDocument.host(QUrl::FullyEncoded));
        lastDocument = topDocument;
    }
    return lastHost;
}

// The texts must occur in `text` in this order, apart.
bool holdsInOrder(std::string_view text, const std::vector<std::string>& texts)
{
    std::size_t from = 0;
    for (const std::string& t : texts) {
        const std::size_t at = text.find(t, from);
        if (at == std::string_view::npos)
            return false;
        from = at + t.size();
    }
    return true;
}

// The address written out in full, as QUrl::toString(QUrl::FullyEncoded)
// writes it. For web addresses it is put together from its parts, which
// spares the checks of the whole address that toString makes on each call.
QString fullyEncoded(const QUrl& url)
{
    const QString scheme = url.scheme();
    const bool web = scheme == QLatin1String("https") || scheme == QLatin1String("http")
        || scheme == QLatin1String("wss") || scheme == QLatin1String("ws");
    if (!web || !url.isValid())
        return url.toString(QUrl::FullyEncoded);
    const QString authority = url.authority(QUrl::FullyEncoded);
    const QString path = url.path(QUrl::FullyEncoded);
    if (authority.isEmpty() || (!path.isEmpty() && !path.startsWith(QLatin1Char('/'))))
        return url.toString(QUrl::FullyEncoded);
    const QString query = url.hasQuery() ? url.query(QUrl::FullyEncoded) : QString();
    const QString fragment = url.hasFragment() ? url.fragment(QUrl::FullyEncoded) : QString();
    QString out;
    out.reserve(scheme.size() + 3 + authority.size() + path.size() + query.size() + fragment.size() + 2);
    out += scheme;
    out += QLatin1String("://");
    out += authority;
    out += path;
    if (url.hasQuery()) {
        out += QLatin1Char('?');
        out += query;
    }
    if (url.hasFragment()) {
        out += QLatin1Char('#');
        out += fragment;
    }
    return out;
}

}  // namespace

ContentRequest ContentRequest::make(const QUrl& url, const QUrl& topDocument, ContentResourceType type)
{
    ContentRequest request;
    request.url = fullyEncoded(url);
    request.documentHost = documentHostOf(topDocument);
    request.thirdParty = RegistrableDomain::isThirdParty(hostIn(request.url), request.documentHost);
    request.resourceType = type;
    return request;
}

std::shared_ptr<const ContentRuleList> ContentRuleList::compile(const QString& identifier, const QByteArray& json)
{
    return fromRules(identifier, parse(json));
}

std::shared_ptr<const ContentRuleList> ContentRuleList::fromRules(const QString& identifier, QList<ContentRule> rules)
{
    std::shared_ptr<ContentRuleList> list(new ContentRuleList);
    list->m_identifier = identifier;
    list->m_rules = std::move(rules);
    const auto count = static_cast<std::size_t>(list->m_rules.size());
    list->m_patterns.resize(count);
    list->m_plainText.assign(count, false);
    list->m_requiredTexts.resize(count);

    // How many blocking rules require each text: a rule is indexed by its
    // rarest text, so that an address holding a common word wakes few rules.
    std::unordered_map<std::string, std::uint32_t> sharing;
    for (std::size_t i = 0; i < count; ++i) {
        const ContentRule& rule = list->m_rules[static_cast<qsizetype>(i)];
        if (rule.action == ContentRule::Action::CssDisplayNone)
            continue;
        std::vector<std::string> texts = requiredLiterals(rule.trigger.urlFilter);
        std::vector<std::string> distinct = texts;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        for (const std::string& text : distinct)
            ++sharing[text];
        list->m_requiredTexts[i] = std::move(texts);
    }

    std::vector<std::string> literals;
    std::unordered_map<std::string, std::uint32_t> literalIds;
    for (std::size_t i = 0; i < count; ++i) {
        const ContentRule& rule = list->m_rules[static_cast<qsizetype>(i)];
        const auto index = static_cast<std::uint32_t>(i);
        if (rule.action == ContentRule::Action::CssDisplayNone) {
            list->m_hidingRules.push_back(index);  // judged by the page script
            continue;
        }
        const std::vector<std::string>& texts = list->m_requiredTexts[i];
        std::size_t longest = 0;
        for (const std::string& text : texts)
            longest = std::max(longest, text.size());
        // Among the texts not much shorter than the longest (a short text
        // occurs in many addresses however few rules share it), the one the
        // fewest rules require; then the longest.
        const std::size_t shortest = std::min(longest, kPreferredLiteralLength);
        const std::string* chosen = nullptr;
        for (const std::string& text : texts) {
            if (text.size() < shortest || text.size() < static_cast<std::size_t>(kShortestIndexedLiteral))
                continue;
            if (!chosen || sharing[text] < sharing[*chosen]
                || (sharing[text] == sharing[*chosen] && text.size() > chosen->size()))
                chosen = &text;
        }
        const bool plainText = !rule.trigger.caseSensitive && isPlainText(rule.trigger.urlFilter);
        if (!chosen) {
            list->m_unindexedBlockRules.push_back(index);
        } else {
            auto [found, added] = literalIds.try_emplace(*chosen, static_cast<std::uint32_t>(literals.size()));
            if (added) {
                literals.push_back(*chosen);
                list->m_rulesByLiteral.emplace_back();
            }
            list->m_rulesByLiteral[found->second].push_back(index);
            ++list->m_indexedRules;
            // Where the literal is the whole pattern, finding it (in the
            // lower-case address) decides the pattern of a case-insensitive rule.
            list->m_plainText[i] = plainText;
        }
        // Expressions are compiled now, not on a request's time; rules that
        // never run one keep none.
        if (!list->m_plainText[i] && !matchesEverything(rule.trigger.urlFilter)) {
            list->m_patterns[i] = patternFor(rule.trigger);
            list->m_patterns[i].optimize();
        }
        // A lone text that the index already found needs no second look.
        if (list->m_plainText[i])
            list->m_requiredTexts[i].clear();
    }
    list->m_automaton.build(literals);
    // Requests look up registrable domains: the suffix list is read now,
    // not on the first request's time.
    RegistrableDomain::prepare();
    return list;
}

// Most requests wake no rule that needs the lower-case text.
class ContentRuleList::LowerUrl {
public:
    explicit LowerUrl(const QString& url)
        : m_url(url)
    { }
    std::string_view operator()()
    {
        if (!m_made) {
            m_text = lowerAscii(m_url);
            m_made = true;
        }
        return m_text;
    }

private:
    const QString& m_url;
    std::string_view m_text;
    bool m_made = false;
};

bool ContentRuleList::triggerMatches(int index, const ContentRequest& request, LowerUrl& lowerUrl, bool textFound) const
{
    const ContentRuleTrigger& t = m_rules[index].trigger;
    if (t.loadTypes != 0
        && !(t.loadTypes & (request.thirdParty ? ContentRuleTrigger::ThirdParty : ContentRuleTrigger::FirstParty)))
        return false;
    if (t.resourceTypes != 0 && !(t.resourceTypes & static_cast<std::uint32_t>(request.resourceType)))
        return false;
    if (!t.ifDomain.isEmpty() && !domainListMatches(t.ifDomain, request.documentHost))
        return false;
    if (!t.unlessDomain.isEmpty() && domainListMatches(t.unlessDomain, request.documentHost))
        return false;
    const auto i = static_cast<std::size_t>(index);
    if ((textFound && m_plainText[i]) || matchesEverything(t.urlFilter))
        return true;
    // The texts a match must hold cost a search each; the expression far more.
    if (!m_requiredTexts[i].empty() && !holdsInOrder(lowerUrl(), m_requiredTexts[i]))
        return false;
    return m_patterns[i].match(request.url).hasMatch();
}

bool ContentRuleList::shouldBlock(const ContentRequest& request) const
{
    LowerUrl lowerUrl(request.url);
    bool blocked = false;
    if (!m_rulesByLiteral.empty()) {
        // Rules already judged for this request (a literal may occur twice).
        thread_local std::vector<std::uint32_t> judged;
        judged.clear();
        const std::u16string_view text(reinterpret_cast<const char16_t*>(request.url.utf16()),
                                       static_cast<std::size_t>(request.url.size()));
        m_automaton.scan(text, [&](std::uint32_t literal) {
            for (std::uint32_t rule : m_rulesByLiteral[literal]) {
                if (std::find(judged.begin(), judged.end(), rule) != judged.end())
                    continue;
                judged.push_back(rule);
                if (triggerMatches(static_cast<int>(rule), request, lowerUrl, true)) {
                    blocked = true;
                    return false;
                }
            }
            return true;
        });
    }
    if (blocked)
        return true;
    for (std::uint32_t rule : m_unindexedBlockRules) {
        if (triggerMatches(static_cast<int>(rule), request, lowerUrl))
            return true;
    }
    return false;
}

QByteArray ContentRuleList::hidingRulesJson() const
{
    QJsonArray rules;
    for (std::uint32_t index : m_hidingRules) {
        const ContentRule& rule = m_rules[index];
        const std::uint32_t types = rule.trigger.resourceTypes;
        if (types != 0 && !(types & static_cast<std::uint32_t>(ContentResourceType::Document)))
            continue;  // such a rule never applies to a document
        rules.append(QJsonObject{
            {QStringLiteral("selector"), rule.selector},
            {QStringLiteral("filter"), rule.trigger.urlFilter},
            {QStringLiteral("caseSensitive"), rule.trigger.caseSensitive},
            {QStringLiteral("loadTypes"), rule.trigger.loadTypes},
            {QStringLiteral("ifDomain"), QJsonArray::fromStringList(rule.trigger.ifDomain)},
            {QStringLiteral("unlessDomain"), QJsonArray::fromStringList(rule.trigger.unlessDomain)},
        });
    }
    if (rules.isEmpty())
        return {};
    return QJsonDocument(rules).toJson(QJsonDocument::Compact);
}
