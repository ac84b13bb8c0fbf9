// Reading the rule text and checking every rule.
#include "Core/AdBlock/ContentRuleList.h"
#include "Core/AdBlock/ContentRuleSyntax.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <optional>

namespace {

// Pairs the text a rule uses in "resource-type" with its enum value; parseTrigger finds an entry
// by linear search over kResourceNames.
struct ResourceName {
    QLatin1StringView name;
    ContentResourceType type;
};

// The order of the entries does not matter to the look-up. The matched type is ORed into
// resourceTypes as a 32-bit mask, so ["image", "script"] sets the bits of both values.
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

// The loops count rules from zero, but messages count from one, so the array's first element is
// reported as "rule 1: ...".
QString ruleError(int index, const QString& what)
{
    return QStringLiteral("rule %1: %2").arg(index + 1).arg(what);
}

// Wraps a key in double quotes for messages, so if-domain reads as "if-domain".
QString quoted(const QString& key)
{
    return QLatin1Char('"') + key + QLatin1Char('"');
}

// The constructs the rule format leaves out of its regular expressions: a
// list using them would behave differently in other engines.
std::optional<QString> unsupportedConstruct(const QString& filter)
{
    // While inside a [...] class, '|' and '{' are ordinary characters and are not reported. "[|{]"
    // passes, but "a|b" and "a{2}" are rejected.
    bool inClass = false;
    for (qsizetype i = 0; i < filter.size(); ++i) {
        const QChar c = filter[i];
        // Any code unit above 0x7f rejects the filter, whether or not it is escaped.
        if (c.unicode() > 0x7f)
            return QStringLiteral("holds a character outside ASCII");
        // A backslash takes the next character with it. Escaped letters or digits (\d, \w, \1) are
        // rejected. Escaped punctuation such as \. or \| is skipped, so it never counts as a
        // disjunction, a repetition or a bracket.
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= filter.size())
                return QStringLiteral("ends with a lone backslash");
            const QChar next = filter[i + 1];
            if (next.unicode() > 0x7f)
                return QStringLiteral("holds a character outside ASCII");
            if (next.isLetterOrNumber())
                return QStringLiteral("uses the escape \\%1, which the format does not support").arg(next);
            // Skipping the escaped character keeps "\[" from opening a class and "\]" from closing
            // one.
            ++i;
            continue;
        }
        // Only an unescaped ']' ends the class. For "[\]a]", the "\]" is consumed above and the
        // last ']' closes the class.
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
    // An empty filter also ends here, but parseTrigger rejects an empty "url-filter" before it
    // calls this function.
    return std::nullopt;
}

// Used for both "if-domain" and "unless-domain". It throws when the value is not an array, when
// the array is empty or when an entry is not a string. `index` and `key` serve only to build the
// messages.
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
        // A single leading '*' is dropped for the check only, and the domain is stored as written.
        // "*example.com" is checked as "example.com" but kept as "*example.com". A lone "*" leaves
        // an empty name and is rejected, and "**a" fails because '*' is not an allowed character.
        const QString name = domain.startsWith(QLatin1Char('*')) ? domain.mid(1) : domain;
        // The check looks at each character alone: lower-case ASCII letters, digits, '.' and '-'.
        // Upper case, '_' and non-ASCII characters fail.
        const bool wellFormed = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar ch) {
            return (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
                || (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('.')
                || ch == QLatin1Char('-');
        });
        if (!wellFormed)
            throw ContentRuleError(ruleError(
                index,
                quoted(key) + QStringLiteral(" holds \"%1\", which is not a lower-case ASCII domain").arg(domain)));
        // Duplicates are kept in the order given.
        out.append(domain);
    }
    return out;
}

// Walks every key of the trigger object in whatever order it arrives. It checks each value by type
// and throws on any unknown key. Checks that need several keys run after the loop.
ContentRuleTrigger parseTrigger(const QJsonValue& value, int index)
{
    if (!value.isObject())
        throw ContentRuleError(ruleError(index, QStringLiteral("\"trigger\" is missing or not an object")));
    const QJsonObject object = value.toObject();
    ContentRuleTrigger trigger;
    // Lets an absent "url-filter" and an empty one produce different messages.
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
            // Each accepted entry ORs in its flag, so repeating "first-party" changes nothing, and
            // listing both entries sets both bits.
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
                          // Entries that are not strings never match any name, so they fall
                          // through to the unknown-type error.
                          return entry.isString() && entry.toString() == r.name;
                      });
                if (found == std::end(kResourceNames))
                    throw ContentRuleError(ruleError(index,
                                                     QStringLiteral("\"resource-type\" holds an unknown type \"%1\"")
                                                         .arg(entry.toVariant().toString())));
                trigger.resourceTypes |= static_cast<std::uint32_t>(found->type);
            }
        } else if (key == QLatin1String("if-domain")) {
            // domainList throws for a malformed list, so an assignment happens only with a valid,
            // non-empty list.
            trigger.ifDomain = domainList(v, index, key);
        } else if (key == QLatin1String("unless-domain")) {
            trigger.unlessDomain = domainList(v, index, key);
        } else {
            throw ContentRuleError(
                ruleError(index, QStringLiteral("the trigger key %1 is not known").arg(quoted(key))));
        }
    }
    // These checks wait until after the loop because the keys can come in any order.
    if (!hasFilter)
        throw ContentRuleError(ruleError(index, QStringLiteral("\"url-filter\" is missing")));
    if (trigger.urlFilter.isEmpty())
        throw ContentRuleError(ruleError(index, QStringLiteral("\"url-filter\" is empty")));
    // domainList never returns an empty list, so giving both keys at all is rejected.
    if (!trigger.ifDomain.isEmpty() && !trigger.unlessDomain.isEmpty())
        throw ContentRuleError(
            ruleError(index, QStringLiteral("\"if-domain\" and \"unless-domain\" cannot be used together")));
    // Runs last, after the emptiness checks. Its text follows the key name, as in "rule 3:
    // "url-filter" uses a disjunction (|), ...".
    if (const auto problem = unsupportedConstruct(trigger.urlFilter))
        throw ContentRuleError(ruleError(index, QStringLiteral("\"url-filter\" ") + *problem));
    return trigger;
}

}  // namespace

// Either every rule passes and the whole list is returned, or the first failing rule throws a
// ContentRuleError; a partial list is never returned.
QList<ContentRule> ContentRuleList::parse(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // The offset is the byte position QJsonParseError reports for the syntax error.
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
        // Only "trigger" and "action" are allowed at the top level. That neither is missing is
        // found later, when each is read.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() != QLatin1String("trigger") && it.key() != QLatin1String("action"))
                throw ContentRuleError(
                    ruleError(index, QStringLiteral("the key %1 is not known").arg(quoted(it.key()))));
        }
        ContentRule rule;
        // The trigger is parsed before the action, so a rule wrong in both reports its trigger
        // error.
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
        // A comparison with a string QJsonValue is false for any other JSON type, so "type": 1
        // reaches the last branch and is reported as [1].
        if (type == QJsonValue(QStringLiteral("block"))) {
            rule.action = ContentRule::Action::Block;
            // "selector" is rejected for a block action even when its value is empty or not a
            // string.
            if (action.contains(QLatin1String("selector")))
                throw ContentRuleError(ruleError(index, QStringLiteral("a \"block\" action takes no \"selector\"")));
        } else if (type == QJsonValue(QStringLiteral("css-display-none"))) {
            rule.action = ContentRule::Action::CssDisplayNone;
            const QJsonValue selector = action.value(QLatin1String("selector"));
            // A selector made only of whitespace is rejected, but the value is stored untrimmed.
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

        // Builds the rule's expression once here, so a filter that QRegularExpression rejects
        // fails the whole list with its error text. The compiled pattern is not kept.
        const QRegularExpression pattern = ContentRuleSyntax::patternFor(rule.trigger);
        if (!pattern.isValid())
            throw ContentRuleError(ruleError(
                index,
                QStringLiteral("\"url-filter\" is not a valid regular expression: %1").arg(pattern.errorString())));
        // A rule is appended only after all of its checks pass.
        rules.append(std::move(rule));
    }
    return rules;
}
