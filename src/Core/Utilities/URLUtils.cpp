/*
 * Classifies search-field text as an address with ICU regular expressions, each compiled once and
 * case-insensitively, then completes it with an https scheme. A full http or https URL is tried
 * first, then a bare domain ending in one of the listed top-level names.
 */
#include "Core/Utilities/URLUtils.h"

#include "Core/Utilities/TextUtils.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

namespace URLUtils {
namespace {

// ICU syntax on purpose: its \w takes letters with combining marks (Hindi,
// Thai) as word characters, which PCRE does not.
constexpr char16_t kUrlPattern[] = u"^https?://[\\w\\-]+(\\.[\\w\\-]+)+(:\\d+)?(/.*)?$";
// The optional two-letter suffix lets country-style domains match: "bbc.co.uk" ends in "co"
// followed by ".uk".
constexpr char16_t kDomainPattern[]
    = u"^(www\\.)?[\\w\\-]+(\\.[\\w\\-]+)*\\.(com|net|org|edu|gov|io|co|tv|me|app|dev|ai|uk|cn|jp|kr|de|fr|au|ca|br|ru|"
      u"in|us|info|biz|xyz|online|site|tech|store|shop|news|blog|wiki|club|pro|vip|top|cc|hk|tw|sg|my|id|ph|th|vn)(\\.["
      u"a-z]{2})?$";

std::unique_ptr<icu::RegexPattern> compile(const char16_t* pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString(pattern), UREGEX_CASE_INSENSITIVE, parseError, status));
    if (U_FAILURE(status))
        std::abort();  // the patterns are fixed; a failure is a build fault
    return compiled;
}

const icu::RegexPattern& urlPattern()
{
    // Function-local statics compile each pattern on first use, and C++ runs that initialisation
    // once even across threads.
    static const auto pattern = compile(kUrlPattern);
    return *pattern;
}

const icu::RegexPattern& domainPattern()
{
    static const auto pattern = compile(kDomainPattern);
    return *pattern;
}

bool matchesWhole(const icu::RegexPattern& pattern, const QString& text)
{
    icu::UnicodeString input(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(input, status));
    if (U_FAILURE(status))
        return false;
    // matches() requires the whole input to match, not just a substring, and any ICU error counts
    // as no match.
    const bool found = matcher->matches(status);
    return U_SUCCESS(status) && found;
}

}  // namespace

bool isUrlOrDomain(const QString& text)
{
    const QString t = TextUtils::trimmed(text);
    if (t.isEmpty() || t.contains(u' '))
        return false;
    if (matchesWhole(urlPattern(), t))
        return true;
    return matchesWhole(domainPattern(), t);
}

QString ensureHttpsScheme(const QString& text)
{
    const QString t = TextUtils::trimmed(text);
    // Case-insensitive: "HTTPS://X.COM" is already an address, not a host.
    if (t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return t;
    return QStringLiteral("https://") + t;
}

}  // namespace URLUtils
