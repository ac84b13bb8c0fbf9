#include "Core/AdBlock/ContentRuleList.h"

#include "Core/AdBlock/RegistrableDomain.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

struct ResourceName {
    QLatin1StringView name;
    ContentResourceType type;
};

constexpr ResourceName kResourceNames[] = {
    {QLatin1StringView("document"), ContentResourceType::Document},
    {QLatin1StringView("image"), ContentResourceType::Image},
    {QLatin1StringView("style-sheet"), ContentResourceType::StyleSheet},
    {QLatin1StringView("script"), ContentResourceType::Script},
    {QLatin1StringView("font"), ContentResourceType::Font},
    {QLatin1StringView("raw"), ContentResourceType::Raw},
    {QLatin1StringView("svg-document"), ContentResourceType::SvgDocument},
    {QLatin1StringView("media"), ContentResourceType::Media},
    {QLatin1StringView("popup"), ContentResourceType::Popup},
    {QLatin1StringView("ping"), ContentResourceType::Ping},
    {QLatin1StringView("fetch"), ContentResourceType::Fetch},
    {QLatin1StringView("websocket"), ContentResourceType::WebSocket},
    {QLatin1StringView("other"), ContentResourceType::Other},
};

// Literal texts shorter than this would make most addresses candidates; such
// rules are checked on every request instead.
constexpr int kShortestIndexedLiteral = 3;

// Format version of toBytes().
constexpr quint32 kBytesMagic = 0x50435232;  // "PCR2"

// Text lists with their length first. Read back without trusting the length:
// it may not claim more entries than the bytes left could hold.
void writeList(QDataStream& out, const QStringList& list)
{
    out << static_cast<quint32>(list.size());
    for (const QString& entry : list)
        out << entry;
}

bool readList(QDataStream& in, QStringList& list)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > in.device()->bytesAvailable() / 4)
        return false;
    list.clear();
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString entry;
        in >> entry;
        list.append(entry);
    }
    return in.status() == QDataStream::Ok;
}

QString ruleError(int index, const QString& what)
{
    return QStringLiteral("rule %1: %2").arg(index + 1).arg(what);
}

QString quoted(const QString& key)
{
    return QLatin1Char('"') + key + QLatin1Char('"');
}

// The constructs the rule format leaves out of its regular expressions: a
// list using them would behave differently in other engines.
std::optional<QString> unsupportedConstruct(const QString& filter)
{
    bool inClass = false;
    for (qsizetype i = 0; i < filter.size(); ++i) {
        const QChar c = filter[i];
        if (c.unicode() > 0x7f)
            return QStringLiteral("holds a character outside ASCII");
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= filter.size())
                return QStringLiteral("ends with a lone backslash");
            const QChar next = filter[i + 1];
            if (next.unicode() > 0x7f)
                return QStringLiteral("holds a character outside ASCII");
            if (next.isLetterOrNumber())
                return QStringLiteral("uses the escape \\%1, which the format does not support").arg(next);
            ++i;
            continue;
        }
        if (inClass) {
            if (c == QLatin1Char(']'))
                inClass = false;
            continue;
        }
        if (c == QLatin1Char('['))
            inClass = true;
        else if (c == QLatin1Char('|'))
            return QStringLiteral("uses a disjunction (|), which the format does not support");
        else if (c == QLatin1Char('{'))
            return QStringLiteral("uses a counted repetition ({...}), which the format does not support");
    }
    return std::nullopt;
}

// The longest run of characters (lower case) that every match of the pattern
// must contain, taken from its top level: plain and escaped characters that
// no quantifier makes optional. Empty when there is none.
std::string requiredLiteral(const QString& filter)
{
    std::string best;
    std::string run;
    auto endRun = [&] {
        if (run.size() > best.size())
            best = run;
        run.clear();
    };
    qsizetype i = 0;
    const qsizetype n = filter.size();
    while (i < n) {
        QChar c = filter[i];
        bool literal = false;
        char value = 0;
        if (c == QLatin1Char('\\')) {
            literal = i + 1 < n;
            value = literal ? filter[i + 1].toLatin1() : 0;
            i += 2;
        } else if (c == QLatin1Char('[')) {
            ++i;
            if (i < n && filter[i] == QLatin1Char('^'))
                ++i;
            if (i < n && filter[i] == QLatin1Char(']'))
                ++i;
            while (i < n && filter[i] != QLatin1Char(']'))
                i += filter[i] == QLatin1Char('\\') ? 2 : 1;
            ++i;
        } else if (c == QLatin1Char('(')) {
            int depth = 0;
            bool inClass = false;
            while (i < n) {
                const QChar g = filter[i];
                if (g == QLatin1Char('\\')) {
                    i += 2;
                    continue;
                }
                if (inClass) {
                    inClass = g != QLatin1Char(']');
                } else if (g == QLatin1Char('[')) {
                    inClass = true;
                } else if (g == QLatin1Char('(')) {
                    ++depth;
                } else if (g == QLatin1Char(')') && --depth == 0) {
                    ++i;
                    break;
                }
                ++i;
            }
        } else if (c == QLatin1Char('.') || c == QLatin1Char('^') || c == QLatin1Char('$')) {
            ++i;
        } else {
            literal = true;
            value = c.toLatin1();
            ++i;
        }
        const QChar quantifier = i < n ? filter[i] : QChar();
        if (quantifier == QLatin1Char('?') || quantifier == QLatin1Char('*')) {
            endRun();
            ++i;
        } else if (quantifier == QLatin1Char('+')) {
            if (literal)
                run.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(value))));
            endRun();
            ++i;
        } else if (literal) {
            run.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(value))));
        } else {
            endRun();
        }
        if (i < n && filter[i] == QLatin1Char('?'))  // lazy form of a quantifier
            ++i;
    }
    endRun();
    return best;
}

QStringList domainList(const QJsonValue& value, int index, const QString& key)
{
    if (!value.isArray())
        throw ContentRuleError(ruleError(index, quoted(key) + QStringLiteral(" is not a list of domains")));
    const QJsonArray array = value.toArray();
    if (array.isEmpty())
        throw ContentRuleError(ruleError(index, quoted(key) + QStringLiteral(" is empty")));
    QStringList out;
    for (const QJsonValue& entry : array) {
        if (!entry.isString())
            throw ContentRuleError(
                ruleError(index, quoted(key) + QStringLiteral(" holds an entry that is not a text")));
        const QString domain = entry.toString();
        const QString name = domain.startsWith(QLatin1Char('*')) ? domain.mid(1) : domain;
        const bool wellFormed = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar ch) {
            return (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
                || (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('.')
                || ch == QLatin1Char('-');
        });
        if (!wellFormed)
            throw ContentRuleError(ruleError(
                index,
                quoted(key) + QStringLiteral(" holds \"%1\", which is not a lower-case ASCII domain").arg(domain)));
        out.append(domain);
    }
    return out;
}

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

ContentRuleTrigger parseTrigger(const QJsonValue& value, int index)
{
    if (!value.isObject())
        throw ContentRuleError(ruleError(index, QStringLiteral("\"trigger\" is missing or not an object")));
    const QJsonObject object = value.toObject();
    ContentRuleTrigger trigger;
    bool hasFilter = false;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        const QJsonValue v = it.value();
        if (key == QLatin1String("url-filter")) {
            if (!v.isString())
                throw ContentRuleError(ruleError(index, QStringLiteral("\"url-filter\" is not a text")));
            trigger.urlFilter = v.toString();
            hasFilter = true;
        } else if (key == QLatin1String("url-filter-is-case-sensitive")) {
            if (!v.isBool())
                throw ContentRuleError(
                    ruleError(index, QStringLiteral("\"url-filter-is-case-sensitive\" is not true or false")));
            trigger.caseSensitive = v.toBool();
        } else if (key == QLatin1String("load-type")) {
            if (!v.isArray() || v.toArray().isEmpty())
                throw ContentRuleError(ruleError(index, QStringLiteral("\"load-type\" is not a non-empty list")));
            for (const QJsonValue& entry : v.toArray()) {
                if (entry == QJsonValue(QStringLiteral("first-party")))
                    trigger.loadTypes |= ContentRuleTrigger::FirstParty;
                else if (entry == QJsonValue(QStringLiteral("third-party")))
                    trigger.loadTypes |= ContentRuleTrigger::ThirdParty;
                else
                    throw ContentRuleError(ruleError(
                        index,
                        QStringLiteral("\"load-type\" holds %1, which is neither \"first-party\" nor \"third-party\"")
                            .arg(QString::fromUtf8(QJsonDocument(QJsonArray{entry}).toJson(QJsonDocument::Compact)))));
            }
        } else if (key == QLatin1String("resource-type")) {
            if (!v.isArray() || v.toArray().isEmpty())
                throw ContentRuleError(ruleError(index, QStringLiteral("\"resource-type\" is not a non-empty list")));
            for (const QJsonValue& entry : v.toArray()) {
                const auto found
                    = std::find_if(std::begin(kResourceNames), std::end(kResourceNames), [&](const ResourceName& r) {
                          return entry.isString() && entry.toString() == r.name;
                      });
                if (found == std::end(kResourceNames))
                    throw ContentRuleError(ruleError(index,
                                                     QStringLiteral("\"resource-type\" holds an unknown type \"%1\"")
                                                         .arg(entry.toVariant().toString())));
                trigger.resourceTypes |= static_cast<std::uint32_t>(found->type);
            }
        } else if (key == QLatin1String("if-domain")) {
            trigger.ifDomain = domainList(v, index, key);
        } else if (key == QLatin1String("unless-domain")) {
            trigger.unlessDomain = domainList(v, index, key);
        } else {
            throw ContentRuleError(
                ruleError(index, QStringLiteral("the trigger key %1 is not known").arg(quoted(key))));
        }
    }
    if (!hasFilter)
        throw ContentRuleError(ruleError(index, QStringLiteral("\"url-filter\" is missing")));
    if (trigger.urlFilter.isEmpty())
        throw ContentRuleError(ruleError(index, QStringLiteral("\"url-filter\" is empty")));
    if (!trigger.ifDomain.isEmpty() && !trigger.unlessDomain.isEmpty())
        throw ContentRuleError(
            ruleError(index, QStringLiteral("\"if-domain\" and \"unless-domain\" cannot be used together")));
    if (const auto problem = unsupportedConstruct(trigger.urlFilter))
        throw ContentRuleError(ruleError(index, QStringLiteral("\"url-filter\" ") + *problem));
    return trigger;
}

QRegularExpression patternFor(const ContentRuleTrigger& trigger)
{
    QRegularExpression::PatternOptions options = QRegularExpression::DontCaptureOption;
    if (!trigger.caseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(trigger.urlFilter, options);
}

// A pattern of plain and escaped characters only: an occurrence of its text
// is a match, no expression needs to run.
bool isPlainText(const QString& filter)
{
    for (qsizetype i = 0; i < filter.size(); ++i) {
        const QChar c = filter[i];
        if (c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (QStringView(u".^$*+?()[]{}|").contains(c))
            return false;
    }
    return true;
}

bool matchesEverything(const QString& filter)
{
    return filter == QLatin1String(".*") || filter == QLatin1String("^.*") || filter == QLatin1String(".*$");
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

QList<ContentRule> ContentRuleList::parse(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw ContentRuleError(QStringLiteral("the rule list is not valid JSON (%1 at offset %2)")
                                   .arg(parseError.errorString())
                                   .arg(parseError.offset));
    if (!document.isArray())
        throw ContentRuleError(QStringLiteral("the rule list is not a JSON array"));
    const QJsonArray array = document.array();
    QList<ContentRule> rules;
    rules.reserve(array.size());
    for (int index = 0; index < array.size(); ++index) {
        const QJsonValue value = array.at(index);
        if (!value.isObject())
            throw ContentRuleError(ruleError(index, QStringLiteral("is not an object")));
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() != QLatin1String("trigger") && it.key() != QLatin1String("action"))
                throw ContentRuleError(
                    ruleError(index, QStringLiteral("the key %1 is not known").arg(quoted(it.key()))));
        }
        ContentRule rule;
        rule.trigger = parseTrigger(object.value(QLatin1String("trigger")), index);

        const QJsonValue actionValue = object.value(QLatin1String("action"));
        if (!actionValue.isObject())
            throw ContentRuleError(ruleError(index, QStringLiteral("\"action\" is missing or not an object")));
        const QJsonObject action = actionValue.toObject();
        for (auto it = action.begin(); it != action.end(); ++it) {
            if (it.key() != QLatin1String("type") && it.key() != QLatin1String("selector"))
                throw ContentRuleError(
                    ruleError(index, QStringLiteral("the action key %1 is not known").arg(quoted(it.key()))));
        }
        const QJsonValue type = action.value(QLatin1String("type"));
        if (type == QJsonValue(QStringLiteral("block"))) {
            rule.action = ContentRule::Action::Block;
            if (action.contains(QLatin1String("selector")))
                throw ContentRuleError(ruleError(index, QStringLiteral("a \"block\" action takes no \"selector\"")));
        } else if (type == QJsonValue(QStringLiteral("css-display-none"))) {
            rule.action = ContentRule::Action::CssDisplayNone;
            const QJsonValue selector = action.value(QLatin1String("selector"));
            if (!selector.isString() || selector.toString().trimmed().isEmpty())
                throw ContentRuleError(
                    ruleError(index, QStringLiteral("a \"css-display-none\" action needs a non-empty \"selector\"")));
            rule.selector = selector.toString();
            if (rule.selector.contains(QLatin1Char('{')) || rule.selector.contains(QLatin1Char('}')))
                throw ContentRuleError(ruleError(index, QStringLiteral("the \"selector\" holds a brace")));
        } else if (type.isUndefined()) {
            throw ContentRuleError(ruleError(index, QStringLiteral("the action has no \"type\"")));
        } else {
            throw ContentRuleError(
                ruleError(index,
                          QStringLiteral("the action type %1 is not supported")
                              .arg(QString::fromUtf8(QJsonDocument(QJsonArray{type}).toJson(QJsonDocument::Compact)))));
        }

        const QRegularExpression pattern = patternFor(rule.trigger);
        if (!pattern.isValid())
            throw ContentRuleError(ruleError(
                index,
                QStringLiteral("\"url-filter\" is not a valid regular expression: %1").arg(pattern.errorString())));
        rules.append(std::move(rule));
    }
    return rules;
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

QString ContentRuleList::hidingScriptSource() const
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
    const QString data = QString::fromUtf8(QJsonDocument(rules).toJson(QJsonDocument::Compact));
    // The frame judges its own address; the top document's host decides the
    // domain lists. A frame that cannot read the top document's address is
    // of another origin and counts as a third-party frame.
    return QStringLiteral(R"JS((function () {
  'use strict';
  var rules = %1;
  var href = String(location.href);
  var topHost = String(location.hostname).toLowerCase();
  var third = false;
  if (window.top !== window) {
    try {
      topHost = String(window.top.location.hostname).toLowerCase();
    } catch (e) {
      third = true;
      var origins = location.ancestorOrigins;
      if (origins && origins.length) {
        try { topHost = new URL(origins[origins.length - 1]).hostname.toLowerCase(); } catch (e2) {}
      }
    }
  }
  function inList(list) {
    return list.some(function (d) {
      if (d.charAt(0) !== '*') return topHost === d;
      var n = d.slice(1);
      return topHost === n || topHost.slice(-(n.length + 1)) === '.' + n;
    });
  }
  var css = '';
  rules.forEach(function (r) {
    if (r.loadTypes === 1 && third) return;
    if (r.loadTypes === 2 && !third) return;
    if (r.ifDomain.length && !inList(r.ifDomain)) return;
    if (r.unlessDomain.length && inList(r.unlessDomain)) return;
    try {
      if (!new RegExp(r.filter, r.caseSensitive ? '' : 'i').test(href)) return;
    } catch (e) { return; }
    css += r.selector + ' { display: none !important; }\n';
  });
  if (!css) return;
  try {
    var sheet = new CSSStyleSheet();
    sheet.replaceSync(css);
    document.adoptedStyleSheets = document.adoptedStyleSheets.concat([sheet]);
    return;
  } catch (e) {}
  var style = document.createElement('style');
  style.textContent = css;
  function attach() {
    var root = document.head || document.documentElement;
    if (!root) return false;
    root.appendChild(style);
    return true;
  }
  if (!attach()) {
    var observer = new MutationObserver(function () { if (attach()) observer.disconnect(); });
    observer.observe(document, { childList: true, subtree: true });
  }
})();
)JS")
        .arg(data);
}

QByteArray ContentRuleList::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kBytesMagic << static_cast<quint32>(m_rules.size());
    for (const ContentRule& rule : m_rules) {
        out << static_cast<quint8>(rule.action) << rule.selector << rule.trigger.urlFilter << rule.trigger.caseSensitive
            << static_cast<quint8>(rule.trigger.loadTypes) << static_cast<quint32>(rule.trigger.resourceTypes);
        writeList(out, rule.trigger.ifDomain);
        writeList(out, rule.trigger.unlessDomain);
    }
    return bytes;
}

std::shared_ptr<const ContentRuleList> ContentRuleList::fromBytes(const QString& identifier, const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 count = 0;
    in >> magic >> count;
    if (in.status() != QDataStream::Ok || magic != kBytesMagic)
        throw ContentRuleError(QStringLiteral("the stored list is not in the expected form"));
    QList<ContentRule> rules;
    for (quint32 i = 0; i < count; ++i) {
        ContentRule rule;
        quint8 action = 0;
        quint8 loadTypes = 0;
        quint32 resourceTypes = 0;
        in >> action >> rule.selector >> rule.trigger.urlFilter >> rule.trigger.caseSensitive >> loadTypes
            >> resourceTypes;
        const bool listsRead = readList(in, rule.trigger.ifDomain) && readList(in, rule.trigger.unlessDomain);
        if (!listsRead || in.status() != QDataStream::Ok
            || action > static_cast<quint8>(ContentRule::Action::CssDisplayNone) || loadTypes > 3
            || rule.trigger.urlFilter.isEmpty())
            throw ContentRuleError(QStringLiteral("the stored list is damaged at rule %1").arg(i + 1));
        rule.action = static_cast<ContentRule::Action>(action);
        rule.trigger.loadTypes = loadTypes;
        rule.trigger.resourceTypes = resourceTypes;
        rules.append(std::move(rule));
    }
    if (!in.atEnd())
        throw ContentRuleError(QStringLiteral("the stored list has bytes after its last rule"));
    return fromRules(identifier, std::move(rules));
}
