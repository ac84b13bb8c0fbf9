#include "Core/Html/ElementDataText.h"

#include <QString>

#include <libxml/HTMLparser.h>
#include <libxml/dict.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlversion.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string_view>

// The bounds and the feeding below follow the HTML push parser of libxml2
// 2.9 (its states, its name stack, where it stops); a later parser needs them
// checked again.
static_assert(LIBXML_VERSION >= 20900 && LIBXML_VERSION < 21000, "written for the HTML push parser of libxml2 2.9");

// How the bounds hold. The parser has no limits of its own, and some of its
// work grows faster than the page: it compares each attribute of a tag with
// all before it, searches the open elements on every end tag that closes
// nothing, slows down with every distinct name, and spends a formatted
// message on every markup error and a table search on most named references.
// So the page goes in in small pieces. Elements past kMaxDepth are refused as
// they open, errors and references are counted against a budget as they
// come, and after each piece a start tag still waiting for its end has its
// attributes counted and the name table its size checked. The parse stops
// the moment a bound is passed or the element has closed.

namespace Html {
namespace {

// Bytes handed to the parser at a time. The parser reads a start tag only
// once the whole tag has arrived; between two pieces the attributes of a tag
// still waiting are counted, so a tag that arrives whole in one piece has at
// most half a piece of them.
constexpr qsizetype kPiece = 64;

// The parser reads an element name or attribute name up to this length and
// begins the next name with the rest.
constexpr int kNameLength = 100;

// Pieces after which the parser may be found waiting on a <!DOCTYPE>: one
// declaration spans a few at most.
constexpr int kMaxDeclarationWaits = 64;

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

// Reads one start tag over its bytes as they arrive, the way the parser
// reads it: names of at most kNameLength characters, a value quoted only when
// the quote comes right after "=", and an end at the first ">" (of "/>" too)
// outside such a value. Counts every attribute name read, repeated ones too:
// each is compared with those before it.
class StartTagScan {
public:
    StartTagScan() = default;
    explicit StartTagScan(qsizetype start)
        : m_start(start)
        , m_next(start)
    { }

    qsizetype start() const { return m_start; }
    int attributes() const { return m_attributes; }
    // Where the tag's ">" is, once read.
    std::optional<qsizetype> end() const { return m_state == State::done ? std::optional(m_next) : std::nullopt; }

    // Reads on from where the last call stopped up to `available`.
    void scan(QByteArrayView page, qsizetype available)
    {
        for (; m_next < available; ++m_next) {
            step(page[m_next]);
            if (m_state == State::done)
                return;
        }
    }

private:
    enum class State { lessThan, tagName, between, name, afterName, afterEquals, quoted, unquoted, bogus, done };

    void step(char c)
    {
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
            return between(c);
        case State::between:
            return between(c);
        case State::name:
            if (continuesName(c) && m_nameLength < kNameLength) {
                ++m_nameLength;
                return;
            }
            m_state = State::afterName;
            return afterName(c);
        case State::afterName:
            return afterName(c);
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

    void between(char c)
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

    void afterName(char c)
    {
        if (isBlank(c))
            return;
        if (c == '=') {
            m_state = State::afterEquals;
            return;
        }
        m_state = State::between;
        between(c);
    }

    void unquoted(char c)
    {
        if (c == '>')
            m_state = State::done;
        else if (isBlank(c))
            m_state = State::between;
    }

    qsizetype m_start = -1;
    qsizetype m_next = 0;
    State m_state = State::lessThan;
    int m_nameLength = 0;
    int m_attributes = 0;
    char m_quote = '"';
};

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase)
{
    return std::equal(text.begin(), text.end(), lowerCase.begin(), lowerCase.end(),
                      [](char a, char b) { return (isAsciiLetter(a) ? char(a | 0x20) : a) == b; });
}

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

// Character references in [from, to) that send the parser searching its
// entity table: all but the numeric ones and those of "&", "<", ">" and the
// double quote, which come first in the table.
qsizetype costlyReferences(QByteArrayView page, qsizetype from, qsizetype to)
{
    const QByteArrayView piece = page.sliced(from, to - from);
    qsizetype count = 0;
    for (qsizetype at = piece.indexOf('&'); at >= 0; at = piece.indexOf('&', at + 1)) {
        const QByteArrayView name = page.sliced(from + at + 1);
        if (!name.startsWith('#') && !name.startsWith("amp;") && !name.startsWith("lt;") && !name.startsWith("gt;")
            && !name.startsWith("quot;"))
            ++count;
    }
    return count;
}

// libxml2 2.9 wants its set-up done once before threads use it.
void initialiseParser()
{
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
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
        // No other callbacks: no tree is built, and no error is printed (the
        // parser reports its errors to `serror` alone).
        htmlSAXHandler events;
        std::memset(&events, 0, sizeof events);
        events.initialized = XML_SAX2_MAGIC;
        events.startElement = &Search::onStartElement;
        events.endElement = &Search::onEndElement;
        // Script and style bodies, as written.
        events.cdataBlock = &Search::onData;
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

        qsizetype fed = 0;
        while (fed < m_page.size() && searching()) {
            qsizetype end = std::min(fed + kPiece, m_page.size());
            while (!canCutAt(m_page, end))
                ++end;
            m_slowTokens += costlyReferences(m_page, fed, end);
            if (m_slowTokens > m_slowTokenBudget) {
                refuse(Failure::tooComplex);
                break;
            }
            htmlParseChunk(m_parser.get(), m_page.data() + fed, static_cast<int>(end - fed), 0);
            fed = end;
            readOnAfterTheRoot(false);
            checkWaitingWork(fed);
        }
        if (searching()) {
            htmlParseChunk(m_parser.get(), nullptr, 0, 1);
            readOnAfterTheRoot(true);
        }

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

    // Depth of the element last opened, the implied ones included.
    int depth() const { return m_parser->nameNr; }

    // The parser drops a start tag cut short by the page's end or a NUL byte
    // without an end event: an element seen at or below the found one's
    // place means that one is gone.
    void noticeDroppedElement(int depthNow)
    {
        if (m_stage == Stage::inside && depthNow < m_elementDepth)
            close();
    }

    static void onStartElement(void* self, const xmlChar*, const xmlChar** attributes)
    {
        Search& s = of(self);
        if (!s.searching())
            return;
        if (s.depth() > kMaxDepth)
            return s.refuse(Failure::tooDeep);
        s.noticeDroppedElement(s.depth() - 1);
        if (s.m_stage != Stage::looking || !attributes)
            return;
        for (const xmlChar** a = attributes; a[0]; a += 2) {
            // The parser gives names in lower case and values with their
            // character references resolved; a repeated attribute is dropped.
            if (std::strcmp(reinterpret_cast<const char*>(a[0]), "id") == 0) {
                if (a[1] && s.m_id == reinterpret_cast<const char*>(a[1])) {
                    s.m_stage = Stage::inside;
                    s.m_elementDepth = s.depth();
                }
                return;
            }
        }
    }

    static void onEndElement(void* self, const xmlChar*)
    {
        Search& s = of(self);
        if (s.m_stage == Stage::inside && s.depth() <= s.m_elementDepth)
            s.close();
    }

    static void onData(void* self, const xmlChar* text, int length)
    {
        Search& s = of(self);
        s.noticeDroppedElement(s.depth());
        if (s.m_stage == Stage::inside)
            s.m_text.append(reinterpret_cast<const char*>(text), length);
    }

    static void onError(void* self, xmlErrorPtr error)
    {
        Search& s = of(self);
        s.m_slowTokens += 1;
        // Before an end tag that closes nothing and a misplaced body tag the
        // parser searches the open elements, comparing names by the dozen.
        if (error && (error->code == XML_ERR_TAG_NAME_MISMATCH || error->code == XML_HTML_STRUCURE_ERROR))
            s.m_slowTokens += s.depth() / kOpenElementsPerSlowToken;
        if (s.m_slowTokens > s.m_slowTokenBudget)
            s.refuse(Failure::tooComplex);
    }

    // The parser stops at the first markup after the root element has closed
    // (after "</html>", or after a stray end tag at the start); browsers read
    // such content into the body, and so does this search.
    void readOnAfterTheRoot(bool last)
    {
        htmlParserCtxtPtr p = m_parser.get();
        while (searching() && p->instate == XML_PARSER_EOF && p->errNo == XML_ERR_DOCUMENT_END && p->input
               && p->input->cur < p->input->end) {
            const xmlChar* before = p->input->cur;
            p->instate = XML_PARSER_CONTENT;
            p->errNo = XML_ERR_OK;
            htmlParseChunk(p, nullptr, 0, last ? 1 : 0);
            if (p->input->cur == before)
                break;
        }
    }

    // What the parser waits on after a piece. Its look-out for the end of a
    // start tag or a declaration counts any quote as opening a value, so it
    // may wait on past their real end, holding back what follows; read at
    // once later, that would escape these checks.
    void checkWaitingWork(qsizetype fed)
    {
        while (searching()) {
            if (xmlDictSize(m_parser->dict) > kMaxNames)
                return refuse(Failure::tooComplex);
            const htmlParserInputPtr input = m_parser->input;
            if (!input || input->cur >= input->end)
                return;
            const qsizetype start = fed - (input->end - input->cur);
            if (m_parser->instate != XML_PARSER_START_TAG) {
                // A declaration is a line at most.
                if (waitsOnDeclaration(start) && ++m_declarationWaits > kMaxDeclarationWaits)
                    refuse(Failure::tooComplex);
                return;
            }
            if (m_waitingTag.start() != start)
                m_waitingTag = StartTagScan(start);
            m_waitingTag.scan(m_page, fed);
            if (m_waitingTag.attributes() > kMaxAttributes)
                return refuse(Failure::tooComplex);
            const std::optional<qsizetype> end = m_waitingTag.end();
            if (!end)
                return;
            // The tag is whole: point the look-out at its ">" and read on.
            m_parser->checkIndex = (input->cur - input->base) + (*end - start);
            m_parser->hasPErefs &= ~1;  // where the look-out keeps "inside a value"
            htmlParseChunk(m_parser.get(), nullptr, 0, 0);
            readOnAfterTheRoot(false);
        }
    }

    bool waitsOnDeclaration(qsizetype at) const
    {
        const bool inRawText
            = xmlStrEqual(m_parser->name, BAD_CAST "script") || xmlStrEqual(m_parser->name, BAD_CAST "style");
        return !inRawText && m_page.size() - at >= 9
            && equalsIgnoringCase(std::string_view(m_page.data() + at, 9), "<!doctype");
    }

    QByteArrayView m_page;
    QByteArray m_id;
    std::unique_ptr<htmlParserCtxt, FreeParser> m_parser;
    Stage m_stage = Stage::looking;
    Failure m_failure = Failure::notFound;
    int m_elementDepth = 0;
    QByteArray m_text;
    qsizetype m_slowTokens = 0;
    const qsizetype m_slowTokenBudget;
    StartTagScan m_waitingTag;
    int m_declarationWaits = 0;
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
