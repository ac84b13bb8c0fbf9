/*
 * Maps locale identifiers onto the rows of the supported-language table, stores the user's own
 * choice of language, and decides which language is in force. effective() takes the stored choice
 * when its code is in the table, else current(), which tries the preferences store's language
 * list, then the system's preferred languages, and ends at the English row. Each identifier goes
 * through match(), which tries the folder map first, then the Chinese script and region rules,
 * then the bare-language map. Both lookup maps are built once, from supported(), on first use.
 */
#include "Core/Localization/LanguageMapper.h"

#include "Core/Localization/SystemLocale.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"

#include <QHash>

#include <algorithm>

namespace LanguageMapper {
namespace {

// Wraps a Latin-1 key constant as the QString that the preferences store calls take.
QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// Keyed by folder name lower-cased.
const QHash<QString, SupportedLanguage>& byLproj()
{
    // Built on first call, with thread-safe static initialisation. Folders are lower-cased so that
    // lower-cased input matches them: "zh-Hans" is keyed "zh-hans".
    static const QHash<QString, SupportedLanguage> map = [] {
        QHash<QString, SupportedLanguage> m;
        for (const auto& row : supported())
            m.insert(row.lproj.toLower(), row);
        return m;
    }();
    return map;
}

// Keyed by bare language code. Region rows go in first so that a plain row of
// the same language replaces them ("ar" is Arabic, not Arabic (Egypt)).
const QHash<QString, SupportedLanguage>& byBareLanguage()
{
    static const QHash<QString, SupportedLanguage> map = [] {
        QList<SupportedLanguage> ordered = supported();
        // The comparator puts only region rows before plain ones, and the stable sort keeps table
        // order within each group. So "ar_EG" goes in under "ar" first and the "ar" row then
        // replaces it. A region row with no plain partner keeps the key: "nb" maps to Bokmål, and
        // "or", "pa" and "ur" map to their India rows.
        std::stable_sort(ordered.begin(), ordered.end(), [](const SupportedLanguage& a, const SupportedLanguage& b) {
            return a.apiCode.contains(u'_') && !b.apiCode.contains(u'_');
        });
        QHash<QString, SupportedLanguage> m;
        for (const auto& row : ordered) {
            // The bare code is the part before the first underscore, lower-cased. When splitting
            // leaves nothing, the whole code is used.
            const QStringList pieces = row.apiCode.split(u'_', Qt::SkipEmptyParts);
            const QString bare = (pieces.isEmpty() ? row.apiCode : pieces.first()).toLower();
            m.insert(bare, row);
        }
        return m;
    }();
    return map;
}

// The table keeps the older ISO 639 codes for three languages.
QString appleToBareLanguage(const QString& code)
{
    // Takes an already lower-cased bare code: "id-ID" reaches here as "id" and leaves as "in", the
    // Indonesian row's key.
    if (code == u"id")
        return QStringLiteral("in");
    if (code == u"he")
        return QStringLiteral("iw");
    if (code == u"fil")
        return QStringLiteral("tl");
    return code;
}

// Expects a lower-cased, dash-separated folder name. It returns a copy of the row, or nullopt when
// no folder has that name.
std::optional<SupportedLanguage> rowForLproj(const QString& lowerLproj)
{
    const auto& map = byLproj();
    auto it = map.constFind(lowerLproj);
    if (it == map.constEnd())
        return std::nullopt;
    return *it;
}

// These are substring tests on the whole lower-cased identifier, and a script wins over a region.
// "zh-hant-hk" and "zh-hk" give zh-hant-hk; "zh-hant-tw" and "zh-tw" give zh-hant; "zh-hans-tw",
// "zh-sg" and a bare "zh" give zh-hans.
QString chineseFolder(const QString& id)
{
    const auto has = [&id](const char* piece) { return id.contains(QLatin1String(piece)); };
    if (has("hant"))
        return has("hk") || has("mo") ? QStringLiteral("zh-hant-hk") : QStringLiteral("zh-hant");
    if (has("hans") || has("cn") || has("sg"))
        return QStringLiteral("zh-hans");
    if (has("tw"))
        return QStringLiteral("zh-hant");
    if (has("hk") || has("mo"))
        return QStringLiteral("zh-hant-hk");
    return QStringLiteral("zh-hans");
}

}  // namespace

// Each row holds an API code in underscore form, which keeps the older in, iw and tl codes, and a
// resource folder in dash form. Built once and shared by both lookup maps.
const QList<SupportedLanguage>& supported()
{
    static const QList<SupportedLanguage> table = {
        {QStringLiteral("af"), QStringLiteral("af"), QStringLiteral("Afrikaans")},
        {QStringLiteral("am"), QStringLiteral("am"), QStringLiteral("Amharic")},
        {QStringLiteral("ar"), QStringLiteral("ar"), QStringLiteral("Arabic")},
        {QStringLiteral("ar_EG"), QStringLiteral("ar-EG"), QStringLiteral("Arabic (Egypt)")},
        {QStringLiteral("az"), QStringLiteral("az"), QStringLiteral("Azerbaijani")},
        {QStringLiteral("bg"), QStringLiteral("bg"), QStringLiteral("Bulgarian")},
        {QStringLiteral("bn"), QStringLiteral("bn"), QStringLiteral("Bangla")},
        {QStringLiteral("bs"), QStringLiteral("bs"), QStringLiteral("Bosnian")},
        {QStringLiteral("ca"), QStringLiteral("ca"), QStringLiteral("Catalan")},
        {QStringLiteral("cs"), QStringLiteral("cs"), QStringLiteral("Czech")},
        {QStringLiteral("da"), QStringLiteral("da"), QStringLiteral("Danish")},
        {QStringLiteral("de"), QStringLiteral("de"), QStringLiteral("German")},
        {QStringLiteral("el"), QStringLiteral("el"), QStringLiteral("Greek")},
        {QStringLiteral("en"), QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("es"), QStringLiteral("Spanish")},
        {QStringLiteral("et"), QStringLiteral("et"), QStringLiteral("Estonian")},
        {QStringLiteral("eu"), QStringLiteral("eu"), QStringLiteral("Basque")},
        {QStringLiteral("fa"), QStringLiteral("fa"), QStringLiteral("Persian")},
        {QStringLiteral("fi"), QStringLiteral("fi"), QStringLiteral("Finnish")},
        {QStringLiteral("fr"), QStringLiteral("fr"), QStringLiteral("French")},
        {QStringLiteral("ga"), QStringLiteral("ga"), QStringLiteral("Irish")},
        {QStringLiteral("gl"), QStringLiteral("gl"), QStringLiteral("Galician")},
        {QStringLiteral("gu"), QStringLiteral("gu"), QStringLiteral("Gujarati")},
        {QStringLiteral("hi"), QStringLiteral("hi"), QStringLiteral("Hindi")},
        {QStringLiteral("hr"), QStringLiteral("hr"), QStringLiteral("Croatian")},
        {QStringLiteral("hu"), QStringLiteral("hu"), QStringLiteral("Hungarian")},
        {QStringLiteral("hy"), QStringLiteral("hy"), QStringLiteral("Armenian")},
        {QStringLiteral("in"), QStringLiteral("id"), QStringLiteral("Indonesian")},
        {QStringLiteral("it"), QStringLiteral("it"), QStringLiteral("Italian")},
        {QStringLiteral("iw"), QStringLiteral("he"), QStringLiteral("Hebrew")},
        {QStringLiteral("ja"), QStringLiteral("ja"), QStringLiteral("Japanese")},
        {QStringLiteral("ka"), QStringLiteral("ka"), QStringLiteral("Georgian")},
        {QStringLiteral("kk"), QStringLiteral("kk"), QStringLiteral("Kazakh")},
        {QStringLiteral("kn"), QStringLiteral("kn"), QStringLiteral("Kannada")},
        {QStringLiteral("ko"), QStringLiteral("ko"), QStringLiteral("Korean")},
        {QStringLiteral("lt"), QStringLiteral("lt"), QStringLiteral("Lithuanian")},
        {QStringLiteral("lv"), QStringLiteral("lv"), QStringLiteral("Latvian")},
        {QStringLiteral("mk"), QStringLiteral("mk"), QStringLiteral("Macedonian")},
        {QStringLiteral("ml"), QStringLiteral("ml"), QStringLiteral("Malayalam")},
        {QStringLiteral("mn"), QStringLiteral("mn"), QStringLiteral("Mongolian")},
        {QStringLiteral("mr"), QStringLiteral("mr"), QStringLiteral("Marathi")},
        {QStringLiteral("ms"), QStringLiteral("ms"), QStringLiteral("Malay")},
        {QStringLiteral("my"), QStringLiteral("my"), QStringLiteral("Burmese")},
        {QStringLiteral("nb_NO"), QStringLiteral("nb-NO"), QStringLiteral("Norwegian Bokm\u00e5l")},
        {QStringLiteral("nl"), QStringLiteral("nl"), QStringLiteral("Dutch")},
        {QStringLiteral("no"), QStringLiteral("no"), QStringLiteral("Norwegian")},
        {QStringLiteral("or_IN"), QStringLiteral("or-IN"), QStringLiteral("Odia")},
        {QStringLiteral("pa_IN"), QStringLiteral("pa-IN"), QStringLiteral("Punjabi")},
        {QStringLiteral("pl"), QStringLiteral("pl"), QStringLiteral("Polish")},
        {QStringLiteral("pt"), QStringLiteral("pt"), QStringLiteral("Portuguese")},
        {QStringLiteral("ro"), QStringLiteral("ro"), QStringLiteral("Romanian")},
        {QStringLiteral("ru"), QStringLiteral("ru"), QStringLiteral("Russian")},
        {QStringLiteral("sk"), QStringLiteral("sk"), QStringLiteral("Slovak")},
        {QStringLiteral("sl"), QStringLiteral("sl"), QStringLiteral("Slovenian")},
        {QStringLiteral("sq"), QStringLiteral("sq"), QStringLiteral("Albanian")},
        {QStringLiteral("sr"), QStringLiteral("sr"), QStringLiteral("Serbian")},
        {QStringLiteral("sv"), QStringLiteral("sv"), QStringLiteral("Swedish")},
        {QStringLiteral("ta"), QStringLiteral("ta"), QStringLiteral("Tamil")},
        {QStringLiteral("te"), QStringLiteral("te"), QStringLiteral("Telugu")},
        {QStringLiteral("th"), QStringLiteral("th"), QStringLiteral("Thai")},
        {QStringLiteral("tl"), QStringLiteral("fil"), QStringLiteral("Filipino")},
        {QStringLiteral("tr"), QStringLiteral("tr"), QStringLiteral("Turkish")},
        {QStringLiteral("uk"), QStringLiteral("uk"), QStringLiteral("Ukrainian")},
        {QStringLiteral("ur_IN"), QStringLiteral("ur-IN"), QStringLiteral("Urdu (India)")},
        {QStringLiteral("uz"), QStringLiteral("uz"), QStringLiteral("Uzbek")},
        {QStringLiteral("vi"), QStringLiteral("vi"), QStringLiteral("Vietnamese")},
        {QStringLiteral("zh_CN"), QStringLiteral("zh-Hans"), QStringLiteral("Chinese (Simplified)")},
        {QStringLiteral("zh_HK"), QStringLiteral("zh-Hant-HK"), QStringLiteral("Chinese (Hong Kong)")},
        {QStringLiteral("zh_TW"), QStringLiteral("zh-Hant"), QStringLiteral("Chinese (Traditional)")},
    };
    return table;
}

std::optional<SupportedLanguage> userSelected()
{
    // Only an exact, case-sensitive match on an API code counts. An absent, empty or unknown
    // stored value reads as no choice.
    const auto stored = PreferencesStore::standard()->string(key(UserDefaultsStorage::kSelectedLanguage));
    if (!stored || stored->isEmpty())
        return std::nullopt;
    for (const auto& row : supported()) {
        if (row.apiCode == *stored)
            return row;
    }
    return std::nullopt;
}

// Stores the API code, which userSelected() later matches. Removing the key on nullopt lets
// effective() fall back to current().
void setUserSelected(const std::optional<SupportedLanguage>& language)
{
    auto store = PreferencesStore::standard();
    if (language)
        store->setValue(key(UserDefaultsStorage::kSelectedLanguage), language->apiCode.toStdString());
    else
        store->remove(key(UserDefaultsStorage::kSelectedLanguage));
}

// Underscores become dashes and case is ignored. "nb_NO" hits the folder "nb-no" directly. "en_US"
// misses every folder, so its bare code "en" gives English. "zh_TW" becomes "zh-tw" and goes to
// chineseFolder(), which gives zh-hant.
std::optional<SupportedLanguage> match(const QString& localeIdentifier)
{
    QString dashed = localeIdentifier;
    dashed.replace(u'_', u'-');
    const QString normalized = dashed.toLower();

    if (auto row = rowForLproj(normalized))
        return row;

    // Chinese rows differ by script and region, never by bare language.
    if (normalized.startsWith(QLatin1String("zh")))
        return rowForLproj(chineseFolder(normalized));

    const QStringList pieces = dashed.split(u'-', Qt::SkipEmptyParts);
    // An identifier made only of dashes gives an empty bare code, which no row has.
    const QString bare = appleToBareLanguage(pieces.isEmpty() ? QString() : pieces.first().toLower());
    const auto& map = byBareLanguage();
    auto it = map.constFind(bare);
    if (it == map.constEnd())
        return std::nullopt;
    return *it;
}

QStringList preferredLocalizations()
{
    // A missing or non-list value reads as an empty list.
    return PreferencesStore::standard()->stringList(key(UserDefaultsStorage::kAppleLanguages)).value_or(QStringList());
}

SupportedLanguage current()
{
    // The store's language list is tried before the system's. Within each list the first
    // identifier that matches any row wins, even when a later one matches better.
    for (const QString& id : preferredLocalizations()) {
        if (auto row = match(id))
            return *row;
    }
    for (const QString& id : SystemLocale::preferredLanguages()) {
        if (auto row = match(id))
            return *row;
    }
    // The English row, found by folder, is the last resort. The table's first row is used only
    // when no row has the "en" folder.
    for (const auto& row : supported()) {
        if (row.lproj.toLower() == u"en")
            return row;
    }
    return supported().first();
}

SupportedLanguage effective()
{
    // An explicit choice overrides every preferred-language list.
    if (auto chosen = userSelected())
        return *chosen;
    return current();
}

}  // namespace LanguageMapper
