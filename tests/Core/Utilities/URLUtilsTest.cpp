/*
 * Checks how text is judged to be a web address or a bare domain, and how https is put in front of
 * text that lacks a scheme. The first check is value-parameterised, so each UrlCase row becomes
 * its own test instance and is reported separately.
 */
#include "Core/Utilities/URLUtils.h"

#include <gtest/gtest.h>

namespace {

// One row: UTF-8 text and whether isUrlOrDomain should accept it.
struct UrlCase {
    const char* text;
    bool expected;
};

class IsUrlOrDomain : public ::testing::TestWithParam<UrlCase> { };

TEST_P(IsUrlOrDomain, Decides)
{
    const auto& c = GetParam();
    EXPECT_EQ(URLUtils::isUrlOrDomain(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Per these rows, an address needs an http or https scheme, a dotted host or IP, and an optional
// port; localhost, other schemes and inner spaces are refused. A bare domain must end in a
// recognised suffix (co.uk and com.br pass, .zzz and a trailing .abc fail) and carry no path, port
// or blank. Surrounding blanks are ignored, and labels may be in any script, combining marks
// included.
INSTANTIATE_TEST_SUITE_P(Table, IsUrlOrDomain,
                         ::testing::Values(
                             // addresses
                             UrlCase{"https://example.com", true}, UrlCase{"http://example.com/path?q=1", true},
                             UrlCase{"HTTPS://EXAMPLE.COM/A", true}, UrlCase{"http://192.168.1.1:8080/path", true},
                             UrlCase{"  https://example.org/x \n", true}, UrlCase{"http://localhost", false},
                             UrlCase{"http://localhost:8080/a", false}, UrlCase{"ftp://example.com", false},
                             UrlCase{"https://example.com/a b", false},
                             // bare domains
                             UrlCase{"example.com", true}, UrlCase{"www.example.com", true},
                             UrlCase{"a.b.example.net", true}, UrlCase{"bbc.co.uk", true}, UrlCase{"shop.com.br", true},
                             UrlCase{"EXAMPLE.COM", true}, UrlCase{"my-site.xyz", true}, UrlCase{"example.zzz", false},
                             UrlCase{"example.com/path", false}, UrlCase{"example.com:8080", false},
                             UrlCase{"example", false}, UrlCase{"exa mple.com", false},
                             UrlCase{"example.com.abc", false},
                             // non-Latin labels are word characters (Chinese, Hindi with combining marks, Thai)
                             UrlCase{"中文网站.com", true}, UrlCase{"हिन्दी.in", true}, UrlCase{"ไทย.th", true},
                             UrlCase{"https://हिन्दी.भारत.in/", true},
                             // empty and blank
                             UrlCase{"", false}, UrlCase{"   \t\n", false}, UrlCase{"the matrix", false}));

TEST(EnsureHttpsScheme, CompletesTrimmedText)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"example.com", "https://example.com"},
        {"  www.example.com \n", "https://www.example.com"},
        {" https://example.com/a ", "https://example.com/a"},
        {"http://example.com", "http://example.com"},
        // a capitalised scheme is already a scheme, not part of a host
        {"HTTPS://EXAMPLE.COM", "HTTPS://EXAMPLE.COM"},
        {"Http://example.com", "Http://example.com"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(URLUtils::ensureHttpsScheme(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

}  // namespace
