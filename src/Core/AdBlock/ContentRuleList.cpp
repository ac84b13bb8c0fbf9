// Matching: the compiled list, its literal index, and what it blocks and hides.
#include "Core/AdBlock/ContentRuleList.h"

#include "Core/AdBlock/ContentRuleSyntax.h"
#include "Core/AdBlock/RegistrableDomain.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using ContentRuleSyntax::isPlainText;
using ContentRuleSyntax::matchesEverything;
using ContentRuleSyntax::patternFor;
using ContentRuleSyntax::requiredLiteral;

namespace {

// Literal texts shorter than this would make most addresses candidates; such
// rules are checked on every request instead.
constexpr int kShortestIndexedLiteral = 3;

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

// The address in lower-case ASCII bytes, as the literal index holds its texts.
std::string lowerAscii(const QString& text)
{
    std::string out;
    out.resize(static_cast<std::size_t>(text.size()));
    const QChar* data = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = data[i].unicode();
        out[static_cast<std::size_t>(i)] = u < 0x80 ? static_cast<char>((u >= 'A' && u <= 'Z') ? u + 32 : u) : '\x80';
    }
    return out;
}

}  // namespace

ContentRequest ContentRequest::make(const QUrl& url, const QUrl& topDocument, ContentResourceType type)
{
    ContentRequest request;
    request.url = url.toString(QUrl::FullyEncoded);
    request.documentHost = topDocument.host(QUrl::FullyEncoded).toLower();
    request.thirdParty = RegistrableDomain::isThirdParty(url, topDocument);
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
    list->m_patterns.reserve(static_cast<std::size_t>(list->m_rules.size()));
    list->m_plainText.assign(static_cast<std::size_t>(list->m_rules.size()), false);

    std::vector<std::string> literals;
    QHash<QByteArray, std::uint32_t> literalIds;
    for (qsizetype i = 0; i < list->m_rules.size(); ++i) {
        const ContentRule& rule = list->m_rules[i];
        list->m_patterns.push_back(patternFor(rule.trigger));
        const auto index = static_cast<std::uint32_t>(i);
        if (rule.action == ContentRule::Action::CssDisplayNone) {
            list->m_hidingRules.push_back(index);
            continue;
        }
        const std::string literal = requiredLiteral(rule.trigger.urlFilter);
        if (literal.size() < static_cast<std::size_t>(kShortestIndexedLiteral)) {
            list->m_unindexedBlockRules.push_back(index);
            continue;
        }
        const QByteArray key = QByteArray::fromStdString(literal);
        auto found = literalIds.constFind(key);
        std::uint32_t id;
        if (found == literalIds.constEnd()) {
            id = static_cast<std::uint32_t>(literals.size());
            literalIds.insert(key, id);
            literals.push_back(literal);
            list->m_rulesByLiteral.emplace_back();
        } else {
            id = *found;
        }
        list->m_rulesByLiteral[id].push_back(index);
        ++list->m_indexedRules;
        // Where the literal is the whole pattern, finding it (in the lower-case
        // address) decides the pattern of a case-insensitive rule.
        if (!rule.trigger.caseSensitive && isPlainText(rule.trigger.urlFilter))
            list->m_plainText[i] = true;
    }
    list->m_automaton.build(literals);
    return list;
}

bool ContentRuleList::triggerMatches(int index, const ContentRequest& request, bool textFound) const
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
    if ((textFound && m_plainText[static_cast<std::size_t>(index)]) || matchesEverything(t.urlFilter))
        return true;
    return m_patterns[static_cast<std::size_t>(index)].match(request.url).hasMatch();
}

bool ContentRuleList::shouldBlock(const ContentRequest& request) const
{
    bool blocked = false;
    if (!m_rulesByLiteral.empty()) {
        const std::string text = lowerAscii(request.url);
        // Rules already judged for this request (a literal may occur twice).
        thread_local std::vector<std::uint32_t> judged;
        judged.clear();
        m_automaton.scan(text, [&](std::uint32_t literal) {
            for (std::uint32_t rule : m_rulesByLiteral[literal]) {
                if (std::find(judged.begin(), judged.end(), rule) != judged.end())
                    continue;
                judged.push_back(rule);
                if (triggerMatches(static_cast<int>(rule), request, true)) {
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
        if (triggerMatches(static_cast<int>(rule), request))
            return true;
    }
    return false;
}

QStringList ContentRuleList::hidingSelectors(const ContentRequest& document) const
{
    QStringList out;
    for (std::uint32_t rule : m_hidingRules) {
        if (triggerMatches(static_cast<int>(rule), document))
            out.append(m_rules[rule].selector);
    }
    return out;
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
