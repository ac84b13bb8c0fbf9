#pragma once

#include "Core/AdBlock/LiteralAutomaton.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What a load fetches, as the rule format names it ("resource-type").
enum class ContentResourceType : std::uint32_t {
    Document = 1u << 0,
    Image = 1u << 1,
    StyleSheet = 1u << 2,
    Script = 1u << 3,
    Font = 1u << 4,
    Raw = 1u << 5,
    SvgDocument = 1u << 6,
    Media = 1u << 7,
    Popup = 1u << 8,
    Ping = 1u << 9,
    Fetch = 1u << 10,
    WebSocket = 1u << 11,
    Other = 1u << 12,
};

// One load as the rules judge it.
struct ContentRequest {
    QString url;  // the whole address, encoded
    QString documentHost;  // host of the top document, lower case
    bool thirdParty = false;
    ContentResourceType resourceType = ContentResourceType::Other;

    // `topDocument` is the page the load belongs to; for the page itself
    // (a main-frame navigation) pass the same address.
    static ContentRequest make(const QUrl& url, const QUrl& topDocument, ContentResourceType type);
};

// A rule text that cannot be compiled; the message names the first bad rule.
class ContentRuleError : public std::runtime_error {
public:
    explicit ContentRuleError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    { }
    QString message() const { return m_message; }

private:
    QString m_message;
};

struct ContentRuleTrigger {
    enum LoadType : std::uint8_t { FirstParty = 1, ThirdParty = 2 };

    QString urlFilter;
    bool caseSensitive = false;
    std::uint8_t loadTypes = 0;  // LoadType bits; 0: any
    std::uint32_t resourceTypes = 0;  // ContentResourceType bits; 0: any
    QStringList ifDomain;  // "host" exactly, "*host" also its subdomains
    QStringList unlessDomain;

    bool operator==(const ContentRuleTrigger&) const = default;
};

struct ContentRule {
    enum class Action : std::uint8_t { Block, CssDisplayNone };

    ContentRuleTrigger trigger;
    Action action = Action::Block;
    QString selector;  // CssDisplayNone only

    bool operator==(const ContentRule&) const = default;
};

// A compiled content-rule list: immutable once made, shared by every web view
// that installs it, and safe to consult from any thread.
// Blocking rules are indexed by a literal text each one's pattern requires, so
// a request runs only the patterns whose text occurs in its address.
class ContentRuleList {
public:
    // Reads a rule text in the web engine's JSON rule format and checks every
    // rule. Throws ContentRuleError for the first malformed rule.
    static QList<ContentRule> parse(const QByteArray& json);
    // parse() and build.
    static std::shared_ptr<const ContentRuleList> compile(const QString& identifier, const QByteArray& json);
    // Builds from rules that parse() accepted earlier.
    static std::shared_ptr<const ContentRuleList> fromRules(const QString& identifier, QList<ContentRule> rules);

    QString identifier() const { return m_identifier; }
    const QList<ContentRule>& rules() const { return m_rules; }

    // Whether a blocking rule stops this load.
    bool shouldBlock(const ContentRequest& request) const;

    bool hasHidingRules() const { return !m_hidingRules.empty(); }
    // The hiding rules that can apply to a document, as the element-hiding
    // page script reads them: a JSON array of {"selector", "filter",
    // "caseSensitive", "loadTypes", "ifDomain", "unlessDomain"}. Empty when
    // there are none. That script is their one judge: it runs in every
    // frame and knows each frame's address, which is not known here.
    QByteArray hidingRulesJson() const;

    // The checked rules in a compact binary form, and back; fromBytes throws
    // ContentRuleError when the bytes are not such a form.
    QByteArray toBytes() const;
    static std::shared_ptr<const ContentRuleList> fromBytes(const QString& identifier, const QByteArray& bytes);

    // Counts that describe the index (for diagnostics and measurements).
    std::size_t indexedRuleCount() const { return m_indexedRules; }
    std::size_t unindexedRuleCount() const { return m_unindexedBlockRules.size(); }

    ContentRuleList(const ContentRuleList&) = delete;
    ContentRuleList& operator=(const ContentRuleList&) = delete;

private:
    ContentRuleList() = default;
    // The request's address in lower-case ASCII, made on first use.
    class LowerUrl;
    // `textFound`: the rule's indexed literal occurs in the address.
    bool triggerMatches(int index, const ContentRequest& request, LowerUrl& lowerUrl, bool textFound = false) const;

    QString m_identifier;
    QList<ContentRule> m_rules;
    // One per rule, compiled when the list is built; empty for the rules that
    // never run one (plain text found by the index, patterns matching all).
    std::vector<QRegularExpression> m_patterns;
    std::vector<bool> m_plainText;  // per rule: its literal is its whole pattern
    // Per rule: the texts every match holds, in order, checked before the
    // expression runs.
    std::vector<std::vector<std::string>> m_requiredTexts;
    LiteralAutomaton m_automaton;
    std::vector<std::vector<std::uint32_t>> m_rulesByLiteral;  // literal id -> block rules
    std::vector<std::uint32_t> m_unindexedBlockRules;
    std::vector<std::uint32_t> m_hidingRules;
    std::size_t m_indexedRules = 0;
};
