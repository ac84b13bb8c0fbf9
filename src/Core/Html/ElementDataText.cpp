#include "Core/Html/ElementDataText.h"

#include <QString>

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlversion.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// How the bounds hold. libxml2's HTML parser has no limits of its own, and
// some of its work grows faster than the page: it compares each attribute of
// a tag with all before it, searches the open elements on every end tag that
// closes nothing, slows down with every distinct name, and spends a
// formatted message on every markup error and a table search on most named
// references. So the page goes in in small pieces, and only through the
// parser's public interface: its events keep our own count of open elements
// and of names, errors and references are counted against a budget as they
// come, and each piece is read here before the parser is given it, so that
// no start tag reaches it with more attributes than allowed.
// The parse stops the moment a bound is passed or the element has closed.

namespace Html {
namespace {

// Bytes handed to the parser at a time, about: a piece runs on to the end
// of a plainly written start tag begun in it.
constexpr qsizetype kPiece = 64;

// Bytes at most that the parser may hold back for the reading ahead to start
// over from its place: the reading ahead reads each byte a few times at most.
constexpr qsizetype kFollowWindow = 4 * kPiece;

// The parser reads an element name or attribute name up to this length and
// begins the next name with the rest.
constexpr int kNameLength = 100;

// Markup after the root element has closed is read by a new parser, which
// costs about as much as a dozen bytes of markup: this many new parsers count
// as one slow token, so a page may close its root every eleven bytes or so.
constexpr qsizetype kRestartsPerSlowToken = 6;

// Where `c` first occurs in `text` from `from` on, or -1. The next "<" or
// quote is mostly a few bytes on: those are found without a call.
[[gnu::always_inline]] inline qsizetype find(QByteArrayView text, char c, qsizetype from)
{
#ifdef __SSE2__
    const __m128i wanted = _mm_set1_epi8(c);
    for (int blocks = 0; blocks < 2 && from + 16 <= text.size(); ++blocks, from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
        if (const int found = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)))
            return from + __builtin_ctz(static_cast<unsigned>(found));
    }
#endif
    for (const qsizetype near = std::min(text.size(), from + 8); from < near; ++from) {
        if (text[from] == c)
            return from;
    }
    if (from >= text.size())
        return -1;
    const auto* found = static_cast<const char*>(std::memchr(text.data() + from, c, size_t(text.size() - from)));
    return found ? found - text.data() : -1;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool startsName(char c)
{
    return isAsciiLetter(c) || c == '_' || c == ':' || c == '.';
}

bool continuesName(char c)
{
    return startsName(c) || (c >= '0' && c <= '9') || c == '-';
}

char toLower(char c)
{
    return isAsciiLetter(c) ? char(c | 0x20) : c;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase)
{
    return std::equal(text.begin(), text.end(), lowerCase.begin(), lowerCase.end(),
                      [](char a, char b) { return toLower(a) == b; });
}

// Reads one start tag over its bytes as they arrive, the way the parser
// reads it: names of at most kNameLength characters, a value quoted only when
// the quote comes right after "=", and an end at the first ">" (of "/>" too)
// outside such a value. Counts every attribute name read, repeated ones too:
// each is compared with those before it.
class StartTagScan {
public:
    StartTagScan() = default;
    // From the tag's "<", or from just after its element name.
    StartTagScan(qsizetype from, bool afterElementName)
        : m_next(from)
        , m_state(afterElementName ? State::between : State::lessThan)
    { }

    int attributes() const { return m_attributes; }
    bool done() const { return m_state == State::done; }
    // The quote of the value being read, if any.
    char quote() const { return m_state == State::quoted ? m_quote : 0; }

    // Reads on from where the last call stopped up to `available`; hands each
    // attribute name read, in the parser's lower case, to `onName`.
    template <typename OnName>
    void scan(QByteArrayView page, qsizetype available, OnName&& onName)
    {
        for (; m_next < available; ++m_next) {
            step(page, m_next, onName);
            if (m_state == State::done)
                return;
        }
    }

    // Reads on over the characters of a name from `at`; where it stopped.
    qsizetype skipName(QByteArrayView page, qsizetype at, qsizetype available)
    {
        if (m_state != State::tagName && m_state != State::name)
            return at;
        while (at < available && m_nameLength < kNameLength && continuesName(page[at])) {
            ++m_nameLength;
            ++at;
        }
        return at;
    }

    // Reads the byte at `at`, the next one.
    void step(QByteArrayView page, qsizetype at)
    {
        NoNames ignore;
        step(page, at, ignore);
        if (m_state != State::done)
            ++m_next;
    }

private:
    enum class State { lessThan, tagName, between, name, afterName, afterEquals, quoted, unquoted, bogus, done };

    // Counting alone: the names are not wanted.
    struct NoNames {
        void operator()(std::string_view) const { }
    };

    template <typename OnName>
    void step(QByteArrayView page, qsizetype at, OnName& onName)
    {
        const char c = page[at];
        switch (m_state) {
        case State::lessThan:
            m_state = State::tagName;
            m_nameLength = 0;
            return;
        case State::tagName:
            if (continuesName(c) && m_nameLength < kNameLength) {
                ++m_nameLength;
                return;
            }
            m_state = State::between;
            return between(c, at);
        case State::between:
            return between(c, at);
        case State::name:
            if (continuesName(c) && m_nameLength < kNameLength) {
                ++m_nameLength;
                return;
            }
            nameRead(page, at, onName);
            m_state = State::afterName;
            return afterName(c, at);
        case State::afterName:
            return afterName(c, at);
        case State::afterEquals:
            if (isBlank(c))
                return;
            if (c == '"' || c == '\'') {
                m_quote = c;
                m_state = State::quoted;
                return;
            }
            m_state = State::unquoted;
            return unquoted(c);
        case State::quoted:
            if (c == m_quote)
                m_state = State::between;
            return;
        case State::unquoted:
            return unquoted(c);
        case State::bogus:
            if (c == '>')
                m_state = State::done;
            else if (isBlank(c))
                m_state = State::between;
            return;
        case State::done:
            return;
        }
    }

    template <typename OnName>
    void nameRead(QByteArrayView page, qsizetype at, OnName& onName)
    {
        if constexpr (std::is_same_v<OnName, NoNames>)
            return;
        char lower[kNameLength];
        const char* name = page.data() + at - m_nameLength;
        std::transform(name, name + m_nameLength, lower, toLower);
        onName(std::string_view(lower, static_cast<size_t>(m_nameLength)));
    }

    void between(char c, qsizetype at)
    {
        if (isBlank(c))
            return;
        if (c == '>') {
            m_state = State::done;
        } else if (startsName(c)) {
            ++m_attributes;
            m_nameLength = 1;
            m_state = State::name;
        } else {
            // Not a name: the parser skips it up to a blank or the tag's end.
            m_state = State::bogus;
        }
    }

    void afterName(char c, qsizetype at)
    {
        if (isBlank(c))
            return;
        if (c == '=') {
            m_state = State::afterEquals;
            return;
        }
        m_state = State::between;
        between(c, at);
    }

    void unquoted(char c)
    {
        if (c == '>')
            m_state = State::done;
        else if (isBlank(c))
            m_state = State::between;
    }

    qsizetype m_next = 0;
    State m_state = State::lessThan;
    int m_nameLength = 0;
    int m_attributes = 0;
    char m_quote = '"';
};

// Reads the page ahead of the parser, a piece at a time before the parser
// is given it: counts the attributes of every start tag before the parser
// reads any, and follows the parser's look-out for the end of a start tag or
// a declaration, which takes any quote for the start of a value. That
// look-out, stopped at the end of a piece inside such a value, never finds
// the end once it goes on, and the parser would hold back the rest of the
// page; so a piece never ends there. Where the parser is known to be, the
// reading starts over from the parser's own place and state; past that it
// knows no script or comment and counts every "<" and letter as a tag, so it
// may count more than the parser will, never less. A plainly written start
// tag, where the look-out and the parser agree on every quote, is read in
// one go.
class ReadAhead {
public:
    // Where the reading has got to.
    qsizetype scanned() const { return m_next; }
    bool inRawText() const { return m_inRawText; }
    bool lookingOut() const { return m_lookOut; }
    // Between tags, outside any body and look-out.
    bool idle() const { return !m_inRawText && !m_inTag && !m_lookOut; }
    // The look-out's quote, if it is inside one where the reading stands.
    char lookOutQuote() const { return m_lookOut ? m_lookOutQuote : 0; }

    // Starts over at `at`, inside the body of `rawText` ("script", "style")
    // or in markup when empty.
    void restartAt(qsizetype at, std::string_view rawText)
    {
        m_next = at;
        m_rawText = rawText;
        m_inRawText = !rawText.empty();
        m_inTag = false;
        m_lookOut = false;
        m_lookOutQuote = 0;
    }

    // Reads on up to `available`, or to the end of a plainly written start
    // tag begun before it; false once a start tag has more attributes than
    // allowed.
    bool scan(QByteArrayView page, qsizetype available)
    {
        const QByteArrayView text = page.first(available);
        while (m_next < available) {
            if (m_inRawText) {
                // The body ends at "</" and the element's name, in any case.
                const qsizetype endTag = text.indexOf("</", m_next);
                const auto nameLength = static_cast<qsizetype>(m_rawText.size());
                if (endTag < 0 || endTag + 2 + nameLength > available) {
                    m_next = endTag < 0 ? std::max(m_next, available - 1) : endTag;
                    return true;
                }
                if (equalsIgnoringCase(std::string_view(page.data() + endTag + 2, m_rawText.size()), m_rawText)) {
                    m_inRawText = false;
                    m_next = endTag;
                } else {
                    m_next = endTag + 2;
                }
                continue;
            }
            if (!m_inTag && !m_lookOut) {
                qsizetype lessThan = find(text, '<', m_next);
                // Neither a start tag nor a declaration: nothing to follow.
                while (lessThan >= 0 && lessThan + 2 < available && !isAsciiLetter(page[lessThan + 1])
                       && (page[lessThan + 1] != '!' || toLower(page[lessThan + 2]) != 'd'))
                    lessThan = find(text, '<', lessThan + 1);
                m_next = lessThan < 0 ? available : lessThan;
                if (lessThan < 0)
                    return true;
                // Read whole, past `available` if need be.
                if (const qsizetype end = plainTagEnd(page, lessThan); end > 0) {
                    m_next = end;
                    continue;
                }
            }
            if (m_inTag && m_tag.quote() && (!m_lookOut || m_lookOutQuote == m_tag.quote())) {
                // Inside a quoted value only its closing quote counts.
                const qsizetype closing = find(text, m_tag.quote(), m_next);
                m_next = closing < 0 ? available : closing;
                if (closing < 0)
                    return true;
            }
            if (m_inTag) {
                // Name characters are neither quotes nor ends for the look-out.
                m_next = m_tag.skipName(page, m_next, available);
                if (m_next == available)
                    return true;
            }
            const char c = page[m_next];
            if (c == '<' && !m_inTag) {
                // What follows decides what it begins; a piece never ends
                // before it is known.
                const QByteArrayView rest = page.sliced(m_next + 1, available - m_next - 1);
                if (available < page.size()
                    && (rest.isEmpty()
                        || (rest.size() < 8
                            && equalsIgnoringCase(std::string_view(rest.data(), size_t(rest.size())),
                                                  std::string_view("!doctype").substr(0, size_t(rest.size()))))))
                    return true;
                if (!rest.isEmpty() && isAsciiLetter(rest.front())) {
                    m_inTag = true;
                    m_tag = StartTagScan(m_next, false);
                    startLookOut();
                } else if (rest.size() >= 8 && equalsIgnoringCase(std::string_view(rest.data(), 8), "!doctype")) {
                    startLookOut();
                }
            }
            if (m_lookOut)
                followLookOut(c);
            if (m_inTag) {
                m_tag.step(page, m_next);
                if (m_tag.attributes() > kMaxAttributes)
                    return false;
                if (m_tag.done())
                    m_inTag = false;
            }
            ++m_next;
        }
        return true;
    }

private:
    // Where a start tag at `lessThan` ends, just past its ">", when it is
    // too short to hold more attributes than allowed (each but the last
    // takes a byte of name and one after it) and has no quote, which the
    // look-out and a value would both read on from; otherwise 0.
    static qsizetype shortTagEnd(QByteArrayView text, qsizetype lessThan)
    {
        constexpr qsizetype kShortTag = 2 * kMaxAttributes;
        if (lessThan + 1 >= text.size() || !isAsciiLetter(text[lessThan + 1]))
            return 0;
        const char* const tag = text.data() + lessThan;
        const char* const end = tag + std::min(kShortTag, text.size() - lessThan);
        for (const char* c = tag + 2; c < end; ++c) {
            if (*c == '>')
                return c + 1 - text.data();
            if (*c == '"' || *c == '\'')
                return 0;
        }
        return 0;
    }

    // Where a start tag at `lessThan` ends, just past its ">", when it is
    // plainly written: names, blanks, "=" and values, with a quote only at
    // the start of a value and at its end, where the look-out too takes them
    // (the closing one found at once), and no more attributes than allowed;
    // otherwise 0, and the tag is read a byte at a time.
    static qsizetype plainTagEnd(QByteArrayView text, qsizetype lessThan)
    {
        if (const qsizetype end = shortTagEnd(text, lessThan); end > 0)
            return end;
        const char* c = text.data() + lessThan + 1;
        const char* const end = text.data() + text.size();
        const auto name = [&] {
            const char* start = c;
            while (c < end && continuesName(*c))
                ++c;
            return c - start < kNameLength;
        };
        const auto blanks = [&] {
            while (c < end && isBlank(*c))
                ++c;
        };
        if (c == end || !isAsciiLetter(*c) || !name())
            return 0;
        int attributes = 0;
        for (;;) {
            blanks();
            if (c == end)
                return 0;
            if (*c == '>')
                return c + 1 - text.data();
            if (*c == '/' && c + 1 < end && c[1] == '>')
                return c + 2 - text.data();
            if (!startsName(*c) || ++attributes > kMaxAttributes || !name())
                return 0;
            blanks();
            if (c == end)
                return 0;
            if (*c != '=')
                continue;
            ++c;
            blanks();
            if (c == end)
                return 0;
            if (*c == '"' || *c == '\'') {
                const auto* closing = static_cast<const char*>(std::memchr(c + 1, *c, size_t(end - c - 1)));
                if (!closing)
                    return 0;
                c = closing + 1;
                continue;
            }
            // Unquoted: up to a blank or the tag's end.
            while (c < end && !isBlank(*c) && *c != '>') {
                if (*c == '"' || *c == '\'')
                    return 0;
                ++c;
            }
        }
    }

    void startLookOut()
    {
        if (m_lookOut)
            return;  // the parser looks for the end of one at a time
        m_lookOut = true;
        m_lookOutQuote = 0;
    }

    void followLookOut(char c)
    {
        if (m_lookOutQuote) {
            if (c == m_lookOutQuote)
                m_lookOutQuote = 0;
        } else if (c == '"' || c == '\'') {
            m_lookOutQuote = c;
        } else if (c == '>') {
            m_lookOut = false;
        }
    }

    qsizetype m_next = 0;
    std::string_view m_rawText;
    bool m_inRawText = false;
    bool m_inTag = false;
    StartTagScan m_tag;
    bool m_lookOut = false;
    char m_lookOutQuote = 0;
};

// Whether `page` may be cut before `at`. The parser takes a multi-byte
// character cut in two for another encoding, takes "</scr" at the end of
// what it has for text of the script (losing the element's end) or "<!DOC"
// for text, and looks past a comment's end cut after "--": a piece never
// ends inside any of them.
bool canCutAt(QByteArrayView page, qsizetype at)
{
    if (at <= 0 || at >= page.size())
        return true;
    if ((static_cast<unsigned char>(page[at]) & 0xC0) == 0x80)
        return false;
    const QByteArrayView before = page.first(at);
    if (before.endsWith("--") || before.endsWith("--!"))
        return false;
    static constexpr std::array<std::string_view, 3> kUncut = {"</script", "</style", "<!doctype"};
    for (qsizetype length = 1; length <= 8 && length <= at; ++length) {
        if (page[at - length] != '<')
            continue;
        const std::string_view tail(page.data() + at - length, static_cast<size_t>(length));
        for (std::string_view markup : kUncut) {
            if (tail.size() < markup.size() && equalsIgnoringCase(tail, markup.substr(0, tail.size())))
                return false;
        }
    }
    return true;
}

// A byte the parser may take into the name of a character reference.
bool inReferenceName(char c)
{
    return continuesName(c) || (static_cast<unsigned char>(c) & 0x80);
}

// Names a parser can learn from: a set that also answers quickly for a name
// it saw at the same address before, as the parser hands out its names. Open
// addressing over one array: tens of thousands of names cost no allocation
// each.
class NameTable {
public:
    qsizetype size() const { return qsizetype(m_entries.size()); }

    void add(const xmlChar* name)
    {
        if (!name)
            return;
        // The parser's names lie side by side: spread neighbours apart.
        const auto slot = (reinterpret_cast<std::uintptr_t>(name) * 0x9E3779B97F4A7C15u) >> (64 - kRecentBits);
        Recent& recent = m_recent[slot];
        const auto* text = reinterpret_cast<const char*>(name);
        // The same address may hold another name by now: compare, with the
        // copy at hand for short names (the table itself is far off in
        // memory once the parser has read on).
        if (recent.address == name) {
            const std::string_view known = recent.length <= kRecentText ? std::string_view(recent.text, recent.length)
                                                                        : m_entries[recent.entry].text;
            if (std::strncmp(known.data(), text, known.size()) == 0 && text[known.size()] == 0)
                return;
        }
        const std::string_view found(text);
        recent.address = name;
        recent.entry = insert(found, true);
        recent.length = static_cast<std::uint32_t>(std::min(found.size(), kRecentText + 1));
        if (recent.length <= kRecentText)
            std::memcpy(recent.text, found.data(), found.size());
    }

    void add(std::string_view name) { insert(name, true); }

    // Views into the page itself: the page outlives the table.
    void addFromPage(std::string_view nameInPage) { insert(nameInPage, false); }

private:
    struct Entry {
        std::string_view text;
        std::size_t hash;
    };
    static constexpr std::size_t kRecentText = 16;
    struct Recent {
        const xmlChar* address = nullptr;  // none when null
        std::uint32_t entry = 0;
        std::uint32_t length = 0;  // past kRecentText: in the entry alone
        char text[kRecentText] = {};
    };

    // The entry's index. A slot holds the upper half of a name's hash and
    // one past its entry's index: most probes look at the slot alone.
    std::uint32_t insert(std::string_view name, bool copy)
    {
        if (m_slots.empty())
            m_slots.assign(kInitialSlots, 0);
        const std::size_t hash = std::hash<std::string_view>{}(name);
        const std::uint64_t tag = std::uint64_t(hash) >> 32 << 32;
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = hash & mask;
        for (; m_slots[i]; i = (i + 1) & mask) {
            if ((m_slots[i] & ~kIndexBits) != tag)
                continue;
            const auto index = static_cast<std::uint32_t>((m_slots[i] & kIndexBits) - 1);
            if (m_entries[index].text == name)
                return index;
        }
        // Parser's names go away with the parser: keep copies.
        m_entries.push_back({copy ? keep(name) : name, hash});
        const auto index = static_cast<std::uint32_t>(m_entries.size() - 1);
        if (m_entries.size() * 2 <= m_slots.size()) {
            m_slots[i] = tag | (index + 1);
        } else {
            m_slots.assign(m_slots.size() * 2, 0);
            const std::size_t wider = m_slots.size() - 1;
            for (std::uint32_t e = 0; e < m_entries.size(); ++e) {
                std::size_t at = m_entries[e].hash & wider;
                while (m_slots[at])
                    at = (at + 1) & wider;
                m_slots[at] = (std::uint64_t(m_entries[e].hash) >> 32 << 32) | (e + 1);
            }
        }
        return index;
    }

    std::string_view keep(std::string_view name)
    {
        if (name.size() > kBlock / 4) {
            m_large.emplace_back(name);
            return m_large.back();
        }
        if (m_blocks.empty() || m_blockUsed + name.size() > kBlock) {
            m_blocks.push_back(std::make_unique<char[]>(kBlock));
            m_blockUsed = 0;
        }
        char* copy = m_blocks.back().get() + m_blockUsed;
        std::memcpy(copy, name.data(), name.size());
        m_blockUsed += name.size();
        return {copy, name.size()};
    }

    static constexpr std::size_t kInitialSlots = 256;
    static constexpr std::uint64_t kIndexBits = 0xFFFF'FFFFu;
    static constexpr std::size_t kBlock = 16 * 1024;
    static constexpr int kRecentBits = 9;
    std::vector<Entry> m_entries;
    std::vector<std::uint64_t> m_slots;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::size_t m_blockUsed = 0;
    std::deque<std::string> m_large;
    std::array<Recent, std::size_t(1) << kRecentBits> m_recent{};
};

// libxml2 wants its set-up done once before threads use it.
void initialiseParser()
{
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

// Bytes of its input the parser has read.
qsizetype parserPosition(htmlParserCtxtPtr parser)
{
#if LIBXML_VERSION >= 21500
    unsigned long position = 0;
    if (xmlCtxtGetInputPosition(parser, 0, nullptr, nullptr, nullptr, &position) < 0)
        return -1;
    return static_cast<qsizetype>(position);
#else
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return xmlByteConsumed(parser);
#pragma GCC diagnostic pop
#endif
}

struct FreeParser {
    void operator()(htmlParserCtxtPtr parser) const { htmlFreeParserCtxt(parser); }
};

// One search of one page: feeds the parser piece by piece and follows its
// events, keeping only the element's data text.
class Search {
public:
    Search(QByteArrayView page, QByteArray id)
        : m_page(page)
        , m_id(std::move(id))
        , m_slowTokenBudget(kSlowTokenAllowance + page.size() / kBytesPerSlowToken)
    { }

    DataText run()
    {
        // The names of the references left out of the count below.
        for (std::string_view name : {"amp", "lt", "gt", "quot"})
            m_names.addFromPage(name);
        startParser(0);
        qsizetype fed = 0;
        while (fed < m_page.size() && searching()) {
            const qsizetype end = nextCut(fed);
            if (!searching())
                break;
            readReferences(fed, end);
            if (!searching())
                break;
            parse(fed, end, false);
            fed = end;
            followParser(fed);
        }
        if (searching())
            parse(fed, fed, true);

        switch (m_stage) {
        case Stage::looking:
            return DataText::refused(Failure::notFound);
        case Stage::inside:  // the page ended inside the element
        case Stage::closed:
            return DataText::found(std::move(m_text));
        case Stage::refused:
            break;
        }
        return DataText::refused(m_failure);
    }

private:
    enum class Stage { looking, inside, closed, refused };

    static Search& of(void* self) { return *static_cast<Search*>(self); }

    bool searching() const { return m_stage == Stage::looking || m_stage == Stage::inside; }

    // A new parser that reads the page from `from` on.
    void startParser(qsizetype from)
    {
        // No other events: no tree is built, and no error is printed (the
        // parser reports its errors to `serror` alone).
        htmlSAXHandler events;
        std::memset(&events, 0, sizeof events);
        events.initialized = XML_SAX2_MAGIC;
        events.startElement = &Search::onStartElement;
        events.endElement = &Search::onEndElement;
        // Script and style bodies, as written, and other text.
        events.characters = &Search::onText;
        events.cdataBlock = &Search::onText;
        events.processingInstruction = &Search::onProcessingInstruction;
        events.internalSubset = &Search::onDeclaration;
        events.endDocument = &Search::onEndDocument;
        events.serror = &Search::onError;

        // The encoding is given: neither the parser's guess nor a <meta> of
        // the page may change how the bytes read.
        m_parser.reset(htmlCreatePushParserCtxt(&events, this, nullptr, 0, nullptr, XML_CHAR_ENCODING_UTF8));
        if (!m_parser)
            throw std::bad_alloc();
        // Recovery: a script body ends only at the script's own end tag.
        htmlCtxtUseOptions(m_parser.get(),
                           HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET
                               | HTML_PARSE_IGNORE_ENC);
        m_parserStart = from;
        m_depth = 0;
        m_rawText = {};
        m_documentEnded = false;
    }

    // Hands the parser [from, to) of the page, ending its input when `last`.
    // The parser stops at the first markup after the root element has closed
    // (after "</html>", or after a stray end tag at the start); browsers read
    // such content into the body, and so does this search, with a new parser.
    void parse(qsizetype from, qsizetype to, bool last)
    {
        m_fed = to;
        htmlParseChunk(m_parser.get(), m_page.data() + from, static_cast<int>(to - from), last ? 1 : 0);
        while (searching() && m_documentEnded) {
            const qsizetype read = position();
            // Ended with all read, or a new parser that read nothing.
            if (read <= m_parserStart || read >= to)
                return;
            if (++m_restarts % kRestartsPerSlowToken == 0)
                ++m_slowTokens;
            if (m_slowTokens > m_slowTokenBudget)
                return refuse(Failure::tooComplex);
            startParser(read);
            htmlParseChunk(m_parser.get(), m_page.data() + read, static_cast<int>(to - read), last ? 1 : 0);
        }
    }

    // Where the parser is in the page.
    qsizetype position() const
    {
        const qsizetype read = parserPosition(m_parser.get());
        return read < 0 ? -1 : m_parserStart + read;
    }

    // Character references in [from, to): those that send the parser
    // searching its entity table (all but the numeric ones and those of "&",
    // "<", ">" and the double quote, which come first in the table) count
    // against the budget, and each name read counts as a name.
    void readReferences(qsizetype from, qsizetype to)
    {
        const QByteArrayView piece = m_page.sliced(from, to - from);
        for (qsizetype at = find(piece, '&', 0); at >= 0; at = find(piece, '&', at + 1)) {
            const QByteArrayView rest = m_page.sliced(from + at + 1);
            if (rest.startsWith('#') || rest.startsWith("amp;") || rest.startsWith("lt;") || rest.startsWith("gt;")
                || rest.startsWith("quot;"))
                continue;
            ++m_slowTokens;
            if (!rest.isEmpty() && (startsName(rest.front()) || (static_cast<unsigned char>(rest.front()) & 0x80))) {
                qsizetype length = 1;
                while (length < rest.size() && inReferenceName(rest[length]))
                    ++length;
                const std::string_view name(rest.data(), static_cast<size_t>(length));
                if (name != m_lastReference) {
                    m_lastReference = name;
                    m_names.addFromPage(name);
                }
            }
        }
        if (m_slowTokens > m_slowTokenBudget || m_names.size() > kMaxNames)
            refuse(Failure::tooComplex);
    }

    // Where the piece from `fed` ends: a piece's worth on, read ahead, and
    // where neither the parser nor its look-out would take the cut for part
    // of something else.
    qsizetype nextCut(qsizetype fed)
    {
        qsizetype end = std::min(fed + kPiece, m_page.size());
        for (;;) {
            while (!canCutAt(m_page, end))
                ++end;
            if (!m_readAhead.scan(m_page, end)) {
                refuse(Failure::tooComplex);
                return end;
            }
            // A start tag read whole goes in whole: the parser would hold
            // its bytes until its end all the same.
            if (m_readAhead.scanned() > end) {
                end = m_readAhead.scanned();
                continue;
            }
            const char quote = m_readAhead.lookOutQuote();
            if (end == m_page.size() || !quote)
                return end;
            const qsizetype closing = m_page.indexOf(quote, end);
            end = closing < 0 ? m_page.size() : closing + 1;
        }
    }

    // After a piece: when the parser has read nearly all it was given and
    // the reading ahead may differ from it, the reading starts over from the
    // parser's place, where it knows whether a script or style body is being
    // read.
    void followParser(qsizetype fed)
    {
        if (!searching())
            return;
        const qsizetype read = position();
        if (read < 0 || read <= m_followedAt || fed - read > kFollowWindow)
            return;
        // Where the reading ahead and the parser may differ: a script or
        // style body the reading took for markup, a look-out the reading
        // did not follow from the tag the parser waits on, or a reading left
        // inside something the parser has read past.
        const bool bodyMissed = !m_rawText.empty() && !m_readAhead.inRawText();
        const bool lookOutMissed = m_rawText.empty() && read + 1 < fed && m_page[read] == '<'
            && (isAsciiLetter(m_page[read + 1]) || m_page[read + 1] == '!') && !m_readAhead.lookingOut();
        const bool readPast = read == fed && !m_readAhead.idle();
        if (!bodyMissed && !lookOutMissed && !readPast)
            return;
        m_followedAt = read;
        m_readAhead.restartAt(read, m_rawText);
        if (!m_readAhead.scan(m_page, fed))
            refuse(Failure::tooComplex);
    }

    // Both end the parse at once, in the middle of what the parser was
    // given if need be.
    void refuse(Failure failure)
    {
        if (!searching())
            return;
        m_stage = Stage::refused;
        m_failure = failure;
        xmlStopParser(m_parser.get());
    }

    void close()
    {
        m_stage = Stage::closed;
        xmlStopParser(m_parser.get());
    }

    void addName(const xmlChar* name)
    {
        m_names.add(name);
        if (m_names.size() > kMaxNames)
            refuse(Failure::tooComplex);
    }

    static void onStartElement(void* self, const xmlChar* name, const xmlChar** attributes)
    {
        Search& s = of(self);
        if (!s.searching())
            return;
        // Nothing opens inside a script or style body.
        s.m_rawText = {};
        if (++s.m_depth > kMaxDepth)
            return s.refuse(Failure::tooDeep);
        s.addName(name);
        if (name[0] == 's' && xmlStrEqual(name, BAD_CAST "script"))
            s.m_rawText = "script";
        else if (name[0] == 's' && xmlStrEqual(name, BAD_CAST "style"))
            s.m_rawText = "style";
        if (!attributes)
            return;
        bool sawId = false;
        for (const xmlChar** a = attributes; a[0]; a += 2) {
            s.addName(a[0]);
            // The parser gives names in lower case and values with their
            // character references resolved; a repeated attribute is dropped.
            if (s.m_stage == Stage::looking && !sawId && a[0][0] == 'i' && a[0][1] == 'd' && a[0][2] == 0) {
                sawId = true;
                if (a[1] && s.m_id == reinterpret_cast<const char*>(a[1])) {
                    s.m_stage = Stage::inside;
                    s.m_elementDepth = s.m_depth;
                }
            }
        }
    }

    static void onEndElement(void* self, const xmlChar*)
    {
        Search& s = of(self);
        s.m_rawText = {};
        if (s.m_stage == Stage::inside && s.m_depth <= s.m_elementDepth)
            s.close();
        s.m_depth = std::max(0, s.m_depth - 1);
    }

    static void onText(void* self, const xmlChar* text, int length)
    {
        Search& s = of(self);
        if (s.m_stage == Stage::inside && !s.m_rawText.empty())
            s.m_text.append(reinterpret_cast<const char*>(text), length);
    }

    static void onProcessingInstruction(void* self, const xmlChar* target, const xmlChar*) { of(self).addName(target); }

    static void onDeclaration(void* self, const xmlChar* name, const xmlChar*, const xmlChar*)
    {
        of(self).addName(name);
    }

    static void onEndDocument(void* self) { of(self).m_documentEnded = true; }

    static void onError(void* self, xmlErrorPtr error)
    {
        Search& s = of(self);
        s.m_slowTokens += 1;
        if (error) {
            // Before an end tag that closes nothing and a misplaced body tag the
            // parser searches the open elements, comparing names by the dozen.
            if (error->code == XML_ERR_TAG_NAME_MISMATCH || error->code == XML_HTML_STRUCURE_ERROR)
                s.m_slowTokens += s.m_depth / kOpenElementsPerSlowToken;
            // The names of end tags that close nothing are read all the same.
            if (error->code == XML_ERR_TAG_NAME_MISMATCH) {
                s.addName(BAD_CAST error->str1);
                s.addName(BAD_CAST error->str2);
            }
            // A misplaced html, head or body start tag is dropped, its
            // attributes read all the same.
            if (error->code == XML_HTML_STRUCURE_ERROR && error->str1
                && (std::strcmp(error->str1, "html") == 0 || std::strcmp(error->str1, "head") == 0
                    || std::strcmp(error->str1, "body") == 0))
                s.readDroppedAttributes();
        }
        if (s.m_slowTokens > s.m_slowTokenBudget)
            s.refuse(Failure::tooComplex);
    }

    // The dropped tag's attributes, from where the parser stands: just after
    // the tag's name.
    void readDroppedAttributes()
    {
        const qsizetype at = position();
        if (at < 0)
            return;
        StartTagScan tag(at, true);
        tag.scan(m_page, m_fed, [this](std::string_view name) { m_names.add(name); });
        if (m_names.size() > kMaxNames)
            refuse(Failure::tooComplex);
    }

    QByteArrayView m_page;
    QByteArray m_id;
    std::unique_ptr<htmlParserCtxt, FreeParser> m_parser;
    // Where the page's bytes the parser reads from begin, and where those it
    // has been given end.
    qsizetype m_parserStart = 0;
    qsizetype m_fed = 0;
    Stage m_stage = Stage::looking;
    Failure m_failure = Failure::notFound;
    // Elements open, the implied ones included, by the parser's events.
    int m_depth = 0;
    int m_elementDepth = 0;
    // The element the parser reads the body of, if a script or style.
    std::string_view m_rawText;
    bool m_documentEnded = false;
    QByteArray m_text;
    qsizetype m_slowTokens = 0;
    qsizetype m_restarts = 0;
    const qsizetype m_slowTokenBudget;
    NameTable m_names;
    std::string_view m_lastReference;
    ReadAhead m_readAhead;
    qsizetype m_followedAt = -1;
};

}  // namespace

DataText elementDataText(QByteArrayView page, QStringView id)
{
    if (page.size() > kMaxPageBytes)
        return DataText::refused(Failure::tooLarge);
    // The parser reads bytes that are not UTF-8 as Latin-1 from there on, and
    // ends a tag at a NUL byte; browsers read either as U+FFFD.
    QByteArray repaired;
    if (!page.isValidUtf8() || page.contains('\0')) {
        repaired = page.isValidUtf8() ? page.toByteArray() : QString::fromUtf8(page).toUtf8();
        repaired.replace('\0', "\xEF\xBF\xBD");
        page = repaired;
    }

    initialiseParser();
    return Search(page, id.toUtf8()).run();
}

}  // namespace Html
