#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <optional>

// Reads one element out of an HTML page without building the page's tree: a
// streaming parse that ends as soon as the element has closed. Pages come
// from outside, so past the bounds below a page is refused rather than read:
// beyond them the parser's work grows faster than the page. No real page
// comes near them.
namespace Html {

// Elements open at once, the implied html and body included. Every end tag
// and every misplaced body tag searches all of them.
inline constexpr int kMaxDepth = 256;
// Attributes on one start tag: the parser compares each with all before it.
inline constexpr int kMaxAttributes = 64;
// Distinct element, attribute and entity names: the parser's name table
// slows down with each.
inline constexpr int kMaxNames = 50'000;
// Markup errors and named character references (but those of "&", "<", ">"
// and the double quote) together: each costs the parser a formatted message
// or a search of its entity table, and an end tag that
// closes nothing costs one more for every kOpenElementsPerSlowToken elements
// open. A page may hold this many, plus one for every kBytesPerSlowToken
// bytes of it.
inline constexpr qsizetype kSlowTokenAllowance = 16'384;
inline constexpr qsizetype kBytesPerSlowToken = 64;
inline constexpr int kOpenElementsPerSlowToken = 8;
// Larger pages are not read at all.
inline constexpr qsizetype kMaxPageBytes = qsizetype(1) << 30;

enum class Failure {
    notFound,  // no element has the id
    tooDeep,  // elements nest deeper than kMaxDepth
    tooComplex,  // more attributes, names, errors or references than allowed
    tooLarge,  // the page is larger than kMaxPageBytes
};

// An element's data text, or why there is none.
class DataText {
public:
    static DataText found(QByteArray text) { return DataText(std::move(text), std::nullopt); }
    static DataText refused(Failure failure) { return DataText({}, failure); }

    bool isFound() const { return !m_failure; }
    // UTF-8; empty unless found.
    const QByteArray& text() const { return m_text; }
    // Only when not found.
    Failure failure() const { return *m_failure; }

private:
    DataText(QByteArray text, std::optional<Failure> failure)
        : m_text(std::move(text))
        , m_failure(failure)
    { }

    QByteArray m_text;
    std::optional<Failure> m_failure;
};

// The data text of the first element, in page order, whose id attribute is
// exactly `id`: the bodies of the script and style elements among the
// element and its descendants, as the page wrote them (no character
// references resolved), in page order. Any other text is rendered text, not
// data; an element without such bodies has an empty data text. Characters
// that no document may hold (C0 controls other than tab, line feed and
// carriage return, U+FFFE, U+FFFF) are left out.
//
// `page` is UTF-8; byte sequences that are not UTF-8 read as U+FFFD, and a
// <meta> naming another encoding is ignored. Content after the root element
// has closed is read on, as browsers do.
//
// Blocking and thread-safe; time and memory are linear in the page.
DataText elementDataText(QByteArrayView page, QStringView id);

}  // namespace Html
