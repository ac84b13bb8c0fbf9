#include "Core/Repositories/ZelturoRepository.h"

#include "Core/Networking/APIClient.h"

#include <QFuture>
#include <QLocale>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

#include <gumbo.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr auto kNextDataId = "__NEXT_DATA__";

// How the tree builder treats a tag, as far as the depth of the tree goes.
enum TagTrait : std::uint64_t {
    kVoid = 1ull << 0,              // never has contents
    kNotCounted = 1ull << 1,        // html, head, body and the parts of tables
    kRawText = 1ull << 2,           // contents are text up to the matching end tag
    kPlainText = 1ull << 3,         // the rest of the page is text
    kSpecial = 1ull << 4,           // an end tag of another element does not close past it
    kListTransparent = 1ull << 5,   // special, but a new li, dd or dt closes past it
    kScope = 1ull << 6,             // an end tag does not look for its element past it
    kMarker = 1ull << 7,            // bounds the formatting elements that are reopened
    kFormatting = 1ull << 8,        // reopened after an element around it closes
    kClosedInScope = 1ull << 9,     // its end tag closes it across anything but a bound
    kClosesP = 1ull << 10,          // closes an open p first
    kNoReopen = 1ull << 11,         // does not reopen closed formatting elements first
    kHeading = 1ull << 12,
    kListItem = 1ull << 13,         // li
    kDefinition = 1ull << 14,       // dd, dt
    kList = 1ull << 15,             // ol, ul: an end tag of li does not reach past it
    kOption = 1ull << 16,
    kOptionGroup = 1ull << 17,
    kRubyPart = 1ull << 18,         // rb, rp, rt, rtc
    kSelect = 1ull << 19,
    kInSelect = 1ull << 20,         // handled inside a select; other tags are dropped there
    kLeavesSelect = 1ull << 21,     // input, keygen, textarea: close an open select
    kTablePart = 1ull << 22,        // close an open select inside a table
    kForm = 1ull << 23,
    kTemplate = 1ull << 24,
    kColumn = 1ull << 25,
    kButton = 1ull << 26,
    kBreakout = 1ull << 27,         // leaves svg or math content
    kFont = 1ull << 28,             // leaves svg or math content when it has color, face or size
    kSvg = 1ull << 29,
    kMath = 1ull << 30,
    kSvgIntegration = 1ull << 31,   // HTML content again inside svg
    kMathIntegration = 1ull << 32,  // HTML content again inside math
    kEndsFrameset = 1ull << 33,     // the body can no longer become a frameset
};

std::uint64_t tagTraits(std::string_view name)
{
    static const std::unordered_map<std::string_view, std::uint64_t> traits = [] {
        std::unordered_map<std::string_view, std::uint64_t> t;
        const auto add = [&t](std::initializer_list<std::string_view> names, std::uint64_t trait) {
            for (std::string_view n : names)
                t[n] |= trait;
        };
        add({"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "image", "img", "input",
             "keygen", "link", "menuitem", "meta", "param", "source", "track", "wbr"},
            kVoid);
        add({"body", "caption", "colgroup", "head", "html", "tbody", "td", "tfoot", "th", "thead", "tr"},
            kNotCounted);
        add({"iframe", "noembed", "noframes", "script", "style", "textarea", "title", "xmp"}, kRawText);
        add({"plaintext"}, kPlainText);
        add({"address", "applet", "article", "aside", "blockquote", "button", "center", "dd", "details", "dialog",
             "dir", "div", "dl", "dt", "fieldset", "figcaption", "figure", "footer", "form", "frameset", "h1", "h2",
             "h3", "h4", "h5", "h6", "header", "hgroup", "li", "listing", "main", "marquee", "menu", "nav",
             "noscript", "object", "ol", "p", "pre", "search", "section", "select", "summary", "table", "template",
             "ul"},
            kSpecial);
        add({"address", "div", "p"}, kListTransparent);
        add({"applet", "marquee", "object", "table", "template"}, kScope);
        add({"applet", "marquee", "object", "template"}, kMarker);
        add({"a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike", "strong", "tt", "u"},
            kFormatting);
        add({"address", "applet", "article", "aside", "blockquote", "button", "center", "dd", "details", "dialog",
             "dir", "div", "dl", "dt", "fieldset", "figcaption", "figure", "footer", "h1", "h2", "h3", "h4", "h5",
             "h6", "header", "hgroup", "li", "listing", "main", "marquee", "menu", "nav", "object", "ol", "p", "pre",
             "search", "section", "summary", "ul"},
            kClosedInScope);
        add({"address", "article", "aside", "blockquote", "center", "dd", "details", "dialog", "dir", "div", "dl",
             "dt", "fieldset", "figcaption", "figure", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6", "header",
             "hgroup", "hr", "li", "listing", "main", "menu", "nav", "ol", "p", "plaintext", "pre", "search",
             "section", "summary", "table", "ul", "xmp"},
            kClosesP);
        add({"address", "article", "aside", "base", "basefont", "bgsound", "blockquote", "body", "caption", "center",
             "col", "colgroup", "dd", "details", "dialog", "dir", "div", "dl", "dt", "fieldset", "figcaption",
             "figure", "footer", "form", "frame", "frameset", "h1", "h2", "h3", "h4", "h5", "h6", "head", "header",
             "hgroup", "hr", "html", "iframe", "li", "link", "listing", "main", "menu", "meta", "nav", "noembed",
             "noframes", "ol", "p", "param", "plaintext", "pre", "rb", "rp", "rt", "rtc", "script", "search",
             "section", "source", "style", "summary", "table", "tbody", "td", "template", "textarea", "tfoot", "th",
             "thead", "title", "tr", "track", "ul"},
            kNoReopen);
        add({"h1", "h2", "h3", "h4", "h5", "h6"}, kHeading);
        add({"li"}, kListItem);
        add({"dd", "dt"}, kDefinition);
        add({"ol", "ul"}, kList);
        add({"option"}, kOption | kInSelect);
        add({"optgroup"}, kOptionGroup | kInSelect);
        add({"rb", "rp", "rt", "rtc"}, kRubyPart);
        add({"select"}, kSelect | kInSelect);
        add({"input", "keygen", "textarea"}, kLeavesSelect | kInSelect);
        add({"caption", "table", "tbody", "tfoot", "thead", "tr", "td", "th"}, kTablePart | kInSelect);
        add({"colgroup"}, kTablePart);
        add({"script", "template"}, kInSelect);
        add({"form"}, kForm);
        add({"template"}, kTemplate);
        add({"col"}, kColumn);
        add({"button"}, kButton);
        add({"b", "big", "blockquote", "body", "br", "center", "code", "dd", "div", "dl", "dt", "em", "embed", "h1",
             "h2", "h3", "h4", "h5", "h6", "head", "hr", "i", "img", "li", "listing", "menu", "meta", "nobr", "ol",
             "p", "pre", "ruby", "s", "small", "span", "strong", "strike", "sub", "sup", "table", "tt", "u", "ul",
             "var"},
            kBreakout);
        add({"font"}, kFont);
        add({"svg"}, kSvg);
        add({"math"}, kMath);
        add({"foreignobject", "desc", "title"}, kSvgIntegration);
        add({"mi", "mo", "mn", "ms", "mtext", "annotation-xml"}, kMathIntegration);
        add({"applet", "area", "body", "br", "button", "dd", "dt", "embed", "hr", "iframe", "image", "img", "input",
             "keygen", "li", "listing", "marquee", "object", "pre", "select", "table", "textarea", "wbr", "xmp"},
            kEndsFrameset);
        return t;
    }();
    const auto it = traits.find(name);
    return it == traits.end() ? 0 : it->second;
}

bool isHtmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool isAsciiAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the tree of `page` would nest deeper than `limit`. The HTML parser
// takes time that grows with the square of its tree's depth, so pages nested
// far deeper than any real one are refused before it runs.
//
// A cheap model of the parser's tree building. Tags are read as the
// tokenizer reads them: comments, attribute values and the bodies of script,
// style and the like hold none. A stack keeps the elements left open, with
// the rules that close them without an end tag: a new li closes the open
// one, a block closes an open p, an end tag closes what is open inside its
// element unless a bound lies between, a new table cell closes what the last
// one left open, a select drops most tags, svg and math close on "/>".
// Formatting elements (b, font, ...) closed by another element's end tag are
// reopened before the next text or inline element, as the parser does, at
// most three alike. Void elements, html, head, body and the parts of tables
// are not counted, so pages come out a little shallower than the parser's
// tree. The model is no parser: the way the parser moves misnested
// formatting elements around blocks is only approximated.
class NestingScan {
public:
    NestingScan(std::string_view page, int limit) : m_page(page), m_limit(limit)
    {
        m_p = intern("p");
        m_li = intern("li");
        m_dd = intern("dd");
        m_dt = intern("dt");
        m_a = intern("a");
        m_nobr = intern("nobr");
        m_form = intern("form");
        m_ruby = intern("ruby");
        m_table = intern("table");
        m_template = intern("template");
        m_caption = intern("caption");
        m_colgroup = intern("colgroup");
        m_tbody = intern("tbody");
        m_thead = intern("thead");
        m_tfoot = intern("tfoot");
        m_tr = intern("tr");
        m_th = intern("th");
        m_xmp = intern("xmp");
        m_frameset = intern("frameset");
        m_noframes = intern("noframes");
        m_annotationXml = intern("annotation-xml");
        m_unknownHtml = intern("");
        for (size_t level = 0; level < m_headings.size(); ++level)
            m_headings[level] = intern(std::string{'h', static_cast<char>('1' + level)});
    }

    bool deeperThanLimit()
    {
        size_t text = 0;  // where the text since the last markup starts
        while (!m_tooDeep && text < m_page.size()) {
            const size_t at = m_page.find('<', text);
            if (at != text)
                onText(text, at == npos ? m_page.size() : at);
            if (at == npos || m_tooDeep)
                break;
            text = markupAt(at);
        }
        return m_tooDeep;
    }

private:
    static constexpr size_t npos = std::string_view::npos;

    enum class Content : unsigned char { html, svg, math };

    // Parts of a table (not counted as depth).
    enum TablePart : unsigned {
        kPartCell = 1,
        kPartHeaderCell = 2,
        kPartRow = 4,
        kPartSection = 8,
        kPartCaption = 16,
    };

    struct Open {
        int name;
        Content content;           // what the element's children are
        int scope = -1;            // index of the nearest element at or below that bounds end tags
        int buttonScope = -1;      // the same, a button counting as a bound
        int listScope = -1;        // the same, ol and ul counting as bounds
        int special = -1;          // index of the nearest special element at or below
        int listStop = -1;         // the same, leaving out address, div and p
        int html = -1;             // index of the nearest HTML element at or below
        unsigned tableParts = 0;   // for a table: the kinds of parts open in it
        bool cellMarker = false;   // for a table: a cell or caption of it bounds the active list
        bool foreign = false;      // an element of svg or math
        bool active = false;       // a formatting element in the active list
        bool marker = false;       // it put a marker in the active list
        bool started = false;      // a template whose contents have begun
        bool columns = false;      // a template holding table columns: it drops other tags
        bool removed = false;      // taken off the stack while the elements above it stay
    };

    // An entry of the parser's list of active formatting elements: a
    // formatting element, open or closed and waiting to be reopened, or a
    // marker that bounds what is reopened.
    struct Active {
        int kind;     // name and attributes; -1 for a marker
        int name;
        int element;  // its stack index while open, else -1
    };

    // Handles the markup that starts with the '<' at `i`; returns where
    // scanning goes on (npos when the rest of the page is text or comment).
    size_t markupAt(size_t i)
    {
        const size_t n = m_page.size();
        const char c = i + 1 < n ? m_page[i + 1] : '\0';
        if (isAsciiAlpha(c))
            return startTag(i + 1);
        if (c == '/') {
            if (i + 2 < n && isAsciiAlpha(m_page[i + 2]))
                return endTag(i + 2);
            return skipPast(i + 2, '>');  // "</>" or a bogus comment
        }
        if (c == '!') {
            if (m_page.substr(i + 2, 2) == "--")
                return commentEnd(i + 4);
            const size_t end = skipPast(i + 2, '>');  // doctype, CDATA, bogus comment
            if (!m_seenElement && lowerEquals(i + 2, std::min(i + 9, n), "doctype"))
                m_quirks = !isStandardsDoctype(i + 9, end == npos ? n : end - 1);
            return end;
        }
        if (c == '?')
            return skipPast(i + 2, '>');
        // A '<' that starts no markup is text.
        onText(i, i + 1);
        return i + 1;
    }

    size_t skipPast(size_t i, char c) const
    {
        const size_t at = m_page.find(c, i);
        return at == npos ? npos : at + 1;
    }

    size_t commentEnd(size_t i) const
    {
        // "<!-->" and "<!--->" are empty comments.
        if (m_page.substr(i, 1) == ">")
            return i + 1;
        if (m_page.substr(i, 2) == "->")
            return i + 2;
        for (size_t at = m_page.find("--", i); at != npos; at = m_page.find("--", at + 1)) {
            if (m_page.substr(at + 2, 1) == ">")
                return at + 3;
            if (m_page.substr(at + 2, 2) == "!>")
                return at + 4;
        }
        return npos;
    }

    // Reads the tag name at `i` into m_name (lower case); returns its end.
    size_t readName(size_t i)
    {
        m_name.clear();
        for (; i < m_page.size(); ++i) {
            const char c = m_page[i];
            if (isHtmlSpace(c) || c == '/' || c == '>')
                break;
            m_name.push_back(asciiLower(c));
        }
        return i;
    }

    // Whether the page's text from `from` to `to` is `lower`, ignoring case.
    bool lowerEquals(size_t from, size_t to, std::string_view lower) const
    {
        if (to - from != lower.size())
            return false;
        for (size_t k = 0; k < lower.size(); ++k) {
            if (asciiLower(m_page[from + k]) != lower[k])
                return false;
        }
        return true;
    }

    // A doctype naming html, without a public identifier or with a system
    // identifier: the parser builds the tree without quirks.
    bool isStandardsDoctype(size_t from, size_t to) const
    {
        std::string text;
        for (size_t k = from; k < to; ++k)
            text.push_back(asciiLower(m_page[k]));
        const size_t name = text.find_first_not_of(" \t\n\f\r");
        if (name == std::string::npos || text.compare(name, 4, "html") != 0)
            return false;
        return text.find("public") == std::string::npos || text.find("http") != std::string::npos;
    }

    bool isFontKey(size_t from, size_t to) const
    {
        return lowerEquals(from, to, "color") || lowerEquals(from, to, "face") || lowerEquals(from, to, "size");
    }

    // From after a tag name to after its '>'; npos when the page ends first.
    // Notes whether the tag ends in "/>" and whether it has a color, face or
    // size attribute.
    size_t skipAttributes(size_t i)
    {
        const size_t n = m_page.size();
        m_selfClosing = false;
        m_fontKey = false;
        m_htmlEncoding = false;
        while (i < n) {
            const char c = m_page[i];
            if (c == '>')
                return i + 1;
            if (c == '/') {
                m_selfClosing = i + 1 < n && m_page[i + 1] == '>';
                ++i;
                continue;
            }
            if (isHtmlSpace(c)) {
                ++i;
                continue;
            }
            // An attribute name (its first character may be '=') ...
            const size_t nameStart = i;
            for (++i; i < n && !isHtmlSpace(m_page[i]) && m_page[i] != '/' && m_page[i] != '>' && m_page[i] != '=';)
                ++i;
            m_fontKey = m_fontKey || isFontKey(nameStart, i);
            const bool encoding = lowerEquals(nameStart, i, "encoding");
            while (i < n && isHtmlSpace(m_page[i]))
                ++i;
            if (i >= n || m_page[i] != '=')
                continue;
            // ... and its value, where '>' is text when quoted.
            for (++i; i < n && isHtmlSpace(m_page[i]);)
                ++i;
            size_t valueStart = i;
            size_t valueEnd = i;
            if (i < n && (m_page[i] == '"' || m_page[i] == '\'')) {
                const size_t close = m_page.find(m_page[i], i + 1);
                if (close == npos)
                    return npos;
                valueStart = i + 1;
                valueEnd = close;
                i = close + 1;
            } else {
                while (i < n && !isHtmlSpace(m_page[i]) && m_page[i] != '>')
                    ++i;
                valueEnd = i;
            }
            if (encoding)
                m_htmlEncoding = lowerEquals(valueStart, valueEnd, "text/html")
                    || lowerEquals(valueStart, valueEnd, "application/xhtml+xml");
        }
        return npos;
    }

    int intern(std::string_view name)
    {
        m_name.assign(name);
        return nameId();
    }

    int nameId()
    {
        const auto [it, added] = m_ids.try_emplace(m_name, static_cast<int>(m_positions.size()));
        if (added) {
            m_positions.emplace_back();
            // Names the parser does not know are plain elements to it, whatever
            // they are to the standard.
            const bool known =
                gumbo_tagn_enum(m_name.data(), static_cast<unsigned>(m_name.size())) != GUMBO_TAG_UNKNOWN;
            m_known.push_back(known);
            m_traits.push_back(known ? tagTraits(m_name) : 0);
        }
        return it->second;
    }

    // The parser tells HTML elements apart only by the names it knows: an
    // end tag of an unknown name closes the innermost element of any unknown name.
    int htmlName(int name) const { return m_known[name] ? name : m_unknownHtml; }

    // The kind of a formatting element: its name and attributes as written.
    int formattingKind(size_t attributesFrom, size_t tagEnd)
    {
        std::string key = m_name;
        key.push_back('\0');
        key.append(m_page.substr(attributesFrom, tagEnd - 1 - attributesFrom));
        const auto [it, added] = m_kinds.try_emplace(std::move(key), static_cast<int>(m_activeOfKind.size()));
        if (added)
            m_activeOfKind.push_back(0);
        return it->second;
    }

    int top() const { return static_cast<int>(m_stack.size()) - 1; }
    std::uint64_t traitsAt(int index) const { return index >= 0 ? m_traits[m_stack[index].name] : 0; }
    Content content() const { return m_stack.empty() ? Content::html : m_stack.back().content; }

    // The stack index of the innermost open `name`, or -1.
    int openAt(int name) const { return m_positions[name].empty() ? -1 : m_positions[name].back(); }

    bool inScope(int index) const { return index >= 0 && m_stack.back().scope <= index; }

    // The index of the select whose contents are being read, or -1: the top
    // element, or the one below an open option or group.
    int selectAt() const
    {
        int at = top();
        for (int steps = 0; steps < 2 && (traitsAt(at) & (kOption | kOptionGroup)); ++steps)
            --at;
        return at >= 0 && (traitsAt(at) & kSelect) && !m_stack[at].foreign ? at : -1;
    }

    // The innermost table whose parts are being read (not from a template
    // inside it), or -1.
    int tableAt() const
    {
        const int table = openAt(m_table);
        return table >= 0 && openAt(m_template) < table ? table : -1;
    }

    // Table tags close a select only when the select is inside a table.
    bool selectInTable(int select) const
    {
        const int table = tableAt();
        return table >= 0 && table < select;
    }

    // The innermost open heading of any level, or -1.
    int openHeading() const
    {
        int at = -1;
        for (const int heading : m_headings)
            at = std::max(at, openAt(heading));
        return at;
    }

    void checkDepth()
    {
        if (static_cast<int>(m_stack.size()) - m_removed > m_limit
            || m_active.size() > 2 * static_cast<size_t>(m_limit))
            m_tooDeep = true;
    }

    // Opens an element; `content` is what its children are.
    void push(int name, Content content, bool foreign, bool bound, bool special)
    {
        const int index = static_cast<int>(m_stack.size());
        Open open{name, content};
        open.foreign = foreign;
        if (!m_stack.empty()) {
            const Open& below = m_stack.back();
            open.scope = below.scope;
            open.buttonScope = below.buttonScope;
            open.listScope = below.listScope;
            open.special = below.special;
            open.listStop = below.listStop;
            open.html = below.html;
        }
        const std::uint64_t traits = m_traits[name];
        if (!foreign)
            open.html = index;
        if (bound)
            open.scope = open.buttonScope = open.listScope = index;
        if (special) {
            open.special = index;
            if (!(traits & kListTransparent))
                open.listStop = index;
        }
        if (!foreign && (traits & kButton))
            open.buttonScope = index;
        if (!foreign && (traits & kList))
            open.listScope = index;
        m_stack.push_back(open);
        m_positions[name].push_back(index);
        if (!foreign && (traits & kMarker))
            pushMarker(index);
        checkDepth();
    }

    void pushHtml(int name)
    {
        const std::uint64_t traits = m_traits[name];
        push(name, Content::html, false, (traits & kScope) != 0, (traits & kSpecial) != 0);
    }

    // An element inside svg or math. Integration points bound end tags like
    // special elements, and hold HTML again (annotation-xml only when it says so).
    void pushForeign(int name, Content content)
    {
        const std::uint64_t traits = m_traits[name];
        const bool integration = (content == Content::svg && (traits & kSvgIntegration))
            || (content == Content::math && (traits & kMathIntegration));
        const bool holdsHtml = integration && (name != m_annotationXml || m_htmlEncoding);
        push(name, holdsHtml ? Content::html : content, true, integration, integration);
    }

    // Where the active list's entries after its last marker begin.
    size_t activeFrom() const { return m_markers.empty() ? 0 : static_cast<size_t>(m_markers.back()) + 1; }

    void pushMarker(int element)
    {
        m_markers.push_back(static_cast<int>(m_active.size()));
        m_active.push_back(Active{-1, -1, element});
        if (element >= 0)
            m_stack[element].marker = true;
    }

    void clearToLastMarker()
    {
        while (!m_active.empty()) {
            const Active entry = m_active.back();
            m_active.pop_back();
            if (entry.kind < 0) {
                m_markers.pop_back();
                return;
            }
            --m_activeOfKind[entry.kind];
            if (entry.element >= 0)
                m_stack[entry.element].active = false;
        }
    }

    void removeActive(size_t at)
    {
        const Active entry = m_active[at];
        --m_activeOfKind[entry.kind];
        if (entry.element >= 0)
            m_stack[entry.element].active = false;
        m_active.erase(m_active.begin() + static_cast<std::ptrdiff_t>(at));
        // Markers after it move up one place.
        for (auto marker = m_markers.rbegin(); marker != m_markers.rend() && static_cast<size_t>(*marker) > at;
             ++marker)
            --*marker;
    }

    // The entry of the open formatting element at `element`.
    size_t activeOf(int element) const
    {
        for (size_t k = m_active.size(); k-- > 0;) {
            if (m_active[k].element == element && m_active[k].kind >= 0)
                return k;
        }
        return npos;
    }

    // The last entry after the last marker for an element called `name`.
    size_t lastActiveNamed(int name) const
    {
        for (size_t k = m_active.size(); k-- > activeFrom();) {
            if (m_active[k].name == name)
                return k;
        }
        return npos;
    }

    // Opens a formatting element. The list keeps at most three of a kind
    // after its last marker; the earliest leaves it (and stays open if it is).
    void pushFormatting(int name, int kind)
    {
        if (m_activeOfKind[kind] >= 3) {
            size_t earliest = npos;
            int alike = 0;
            for (size_t k = m_active.size(); k-- > activeFrom();) {
                if (m_active[k].kind == kind) {
                    ++alike;
                    earliest = k;
                }
            }
            if (alike >= 3)
                removeActive(earliest);
        }
        pushHtml(name);
        m_stack.back().active = true;
        m_active.push_back(Active{kind, name, top()});
        ++m_activeOfKind[kind];
        checkDepth();
    }

    // Reopens the formatting elements closed since the last marker or the
    // last one still open, as the parser does before text and inline elements.
    void reopenFormatting()
    {
        size_t k = m_active.size();
        while (k > activeFrom() && m_active[k - 1].element < 0)
            --k;
        for (; k < m_active.size() && !m_tooDeep; ++k) {
            pushHtml(m_active[k].name);
            m_stack.back().active = true;
            m_active[k].element = top();
        }
    }

    // Text: formatting elements closed before it are reopened, except in a
    // select, in svg or math, and for blanks between the parts of a table.
    void onText(size_t from, size_t to)
    {
        bool blank = true;
        for (size_t k = from; k < to && blank; ++k)
            blank = isHtmlSpace(m_page[k]);
        if (!blank)
            m_framesetOk = false;
        if (m_inFrameset || content() != Content::html || selectAt() >= 0
            || (!m_stack.empty() && m_stack.back().columns))
            return;
        const int table = tableAt();
        if (blank && table >= 0 && table == top()
            && !(m_stack[table].tableParts & (kPartCell | kPartHeaderCell | kPartCaption)))
            return;
        reopenFormatting();
    }

    // Takes the element at `index` off the stack, leaving what is open above it.
    void removeFromStack(int index)
    {
        Open& open = m_stack[index];
        if (open.active)
            removeActive(activeOf(index));
        open.removed = true;
        ++m_removed;
        auto& positions = m_positions[open.name];
        positions.erase(std::find(positions.begin(), positions.end(), index));
    }

    // Closes the elements from `index` up. Formatting elements among them stay
    // in the active list to be reopened, except the one at `index` when its
    // own end tag closes it.
    void popTo(int index, bool byOwnEnd = false)
    {
        while (top() >= index || (!m_stack.empty() && m_stack.back().removed)) {
            const bool own = byOwnEnd && top() == index;
            const Open open = m_stack.back();
            if (open.removed) {
                m_stack.pop_back();
                --m_removed;
                continue;
            }
            if (open.active) {
                const size_t entry = activeOf(top());
                if (own)
                    removeActive(entry);
                else
                    m_active[entry].element = -1;
            }
            // A closed cell ends its part of the active list; so does the end
            // tag of a marker element (closed another way, its marker stays).
            if (open.cellMarker || (open.marker && own))
                clearToLastMarker();
            m_positions[open.name].pop_back();
            m_stack.pop_back();
        }
    }

    // The end of the formatting element of the active list's entry `entry`:
    // closed with what is open inside it, or, with a block inside it, taken
    // off the stack (the parser moves the block out of it).
    void closeFormatting(size_t entry)
    {
        const int element = m_active[entry].element;
        if (element < 0) {
            removeActive(entry);
            return;
        }
        if (!inScope(element))
            return;
        if (m_stack.back().special <= element)
            popTo(element, true);
        else
            removeFromStack(element);
    }

    void closeP()
    {
        const int p = openAt(m_p);
        if (p >= 0 && m_stack.back().buttonScope <= p)
            popTo(p);
    }

    struct TableTag {
        unsigned opens;   // the parts open after its start tag
        unsigned own;     // the part its end tag needs open
        unsigned closes;  // the parts its end tag closes
    };

    TableTag tableTagOf(int name) const
    {
        constexpr unsigned cells = kPartCell | kPartHeaderCell;
        if (name == m_caption)
            return {kPartCaption, kPartCaption, kPartCaption};
        if (name == m_colgroup)
            return {0, 0, 0};
        if (name == m_tbody || name == m_thead || name == m_tfoot)
            return {kPartSection, kPartSection, kPartSection | kPartRow | cells};
        if (name == m_tr)
            return {kPartSection | kPartRow, kPartRow, kPartRow | cells};
        const unsigned cell = name == m_th ? kPartHeaderCell : kPartCell;
        return {kPartSection | kPartRow | cell, cell, cells};
    }

    // A caption, column group, row group, row or cell of the innermost table
    // opens or closes. The parser first closes everything open inside the
    // table; a cell or caption bounds the active list. An end tag with no
    // such part open is dropped.
    void tablePart(int name, bool start)
    {
        const int table = tableAt();
        if (table < 0)
            return;
        const TableTag tag = tableTagOf(name);
        unsigned parts = m_stack[table].tableParts;
        if (start) {
            parts = tag.opens;
        } else {
            if (!(parts & tag.own))
                return;
            parts &= ~tag.closes;
        }
        popTo(table + 1);
        if (m_stack[table].cellMarker) {
            clearToLastMarker();
            m_stack[table].cellMarker = false;
        }
        if (parts & (kPartCell | kPartHeaderCell | kPartCaption)) {
            pushMarker(-1);
            m_stack[table].cellMarker = true;
        }
        m_stack[table].tableParts = parts;
    }

    size_t startTag(size_t i)
    {
        m_seenElement = true;
        i = readName(i);
        const size_t attributes = i;
        const size_t end = skipAttributes(i);
        if (end == npos)
            return npos;  // an unfinished tag at the end is dropped
        const int name = nameId();
        const std::uint64_t traits = m_traits[name];

        if (content() != Content::html && ((traits & kBreakout) || ((traits & kFont) && m_fontKey))) {
            while (content() != Content::html)
                popTo(top());
        }
        if (content() != Content::html) {
            // In svg and math "/>" closes the element.
            if (!m_selfClosing)
                pushForeign(name, content());
            return end;
        }

        if (m_inFrameset || name == m_frameset) {
            // A frameset replaces the body and all in it until the body gets
            // text or one of a few elements; then only framesets nest and
            // everything else is dropped. Later it is dropped itself.
            if (name == m_frameset && (m_inFrameset || (m_framesetOk && openAt(m_template) < 0))) {
                if (!m_inFrameset)
                    popTo(0);
                m_inFrameset = true;
                pushHtml(name);
            } else if (m_inFrameset && name == m_noframes) {
                return rawTextEnd(end);
            }
            return end;
        }
        if (!m_stack.empty() && m_stack.back().columns && !(traits & (kColumn | kTemplate)))
            return end;  // a template of table columns drops everything else
        const int select = selectAt();
        if (select >= 0) {
            if (!(traits & kInSelect))
                return end;  // dropped; what follows is read as markup
            if (traits & kSelect) {
                popTo(select);
                return end;
            }
            if (traits & kTablePart) {
                if (!selectInTable(select))
                    return end;
                popTo(select);
            }
            if (traits & kLeavesSelect)
                popTo(select);
        }

        if (traits & kEndsFrameset)
            m_framesetOk = false;
        // The first tag in a template decides how its contents are read.
        if (!m_stack.empty() && (traitsAt(top()) & kTemplate) && !m_stack.back().started) {
            m_stack.back().started = true;
            m_stack.back().columns = (traits & kColumn) != 0;
        }
        if (traits & (kListItem | kDefinition)) {
            // Closes the open item unless a block other than address, div or p lies between.
            const int open = (traits & kListItem) ? openAt(m_li) : std::max(openAt(m_dd), openAt(m_dt));
            if (open >= 0 && open >= m_stack.back().listStop)
                popTo(open);
        }
        // Without a doctype (quirks) a table goes inside an open p.
        if ((traits & kClosesP) && !(name == m_table && m_quirks))
            closeP();
        // A table directly inside a table (not in a cell) closes the first.
        if (name == m_table) {
            if (const int table = tableAt();
                table >= 0 && !(m_stack[table].tableParts & (kPartCell | kPartHeaderCell | kPartCaption)))
                popTo(table, true);
        }
        if (traits & kPlainText)
            return npos;
        if (traits & kRawText) {
            if (name == m_xmp)
                reopenFormatting();
            return rawTextEnd(end);
        }
        if ((traits & kTablePart) && (traits & kNotCounted))
            tablePart(name, true);
        if (traits & kNotCounted)
            return end;
        if ((traits & (kOption | kOptionGroup)) && (traitsAt(top()) & kOption))
            popTo(top());
        if ((traits & kOptionGroup) && select >= 0 && (traitsAt(top()) & kOptionGroup))
            popTo(top());
        if (traits & kButton) {
            const int open = openAt(name);
            if (inScope(open))
                popTo(open, true);
        }
        if (name == m_a) {
            // A link inside a link closes the outer one.
            if (const size_t entry = lastActiveNamed(m_a); entry != npos) {
                const int element = m_active[entry].element;
                closeFormatting(entry);
                if (element >= 0 && !m_stack[element].removed && top() >= element && m_stack[element].name == m_a)
                    removeFromStack(element);
            }
        }
        if ((traits & kHeading) && (traitsAt(top()) & kHeading))
            popTo(top());
        if ((traits & kRubyPart) && inScope(openAt(m_ruby))) {
            // Inside a ruby, open ruby parts and items whose end tags may be
            // left out close.
            while (traitsAt(top()) & (kRubyPart | kListItem | kDefinition | kOption | kOptionGroup)
                   || (!m_stack.empty() && m_stack.back().name == m_p))
                popTo(top());
        }
        // A form inside a form is dropped.
        if ((traits & kForm) && openAt(m_form) >= 0)
            return end;
        if (!(traits & kNoReopen))
            reopenFormatting();
        if (name == m_nobr && inScope(openAt(m_nobr))) {
            if (const size_t entry = lastActiveNamed(m_nobr); entry != npos)
                closeFormatting(entry);
            reopenFormatting();
        }
        if (traits & kVoid)
            return end;
        if (traits & (kSvg | kMath)) {
            if (!m_selfClosing)
                push(name, (traits & kSvg) ? Content::svg : Content::math, true, false, false);
            return end;
        }
        // Outside svg and math "/>" is ignored: the element stays open.
        if (traits & kFormatting)
            pushFormatting(name, formattingKind(attributes, end));
        else
            pushHtml(htmlName(name));
        return end;
    }

    // After the body of a script, style or similar element (the name is in
    // m_name): its end tag is the first "</name" followed by a space, '/' or
    // '>'.
    size_t rawTextEnd(size_t i)
    {
        const std::string name = m_name;
        for (size_t at = m_page.find("</", i); at != npos; at = m_page.find("</", at + 2)) {
            const size_t after = at + 2 + name.size();
            if (after >= m_page.size())
                return npos;
            bool same = true;
            for (size_t k = 0; k < name.size() && same; ++k)
                same = asciiLower(m_page[at + 2 + k]) == name[k];
            const char next = m_page[after];
            if (same && (isHtmlSpace(next) || next == '/' || next == '>'))
                return skipAttributes(after);
        }
        return npos;
    }

    size_t endTag(size_t i)
    {
        i = readName(i);
        const size_t end = skipAttributes(i);
        if (end == npos)
            return npos;
        int name = nameId();
        const std::uint64_t traits = m_traits[name];

        if (m_inFrameset) {
            // The end of the outermost frameset ends everything that counts.
            if (name == m_frameset && !m_stack.empty() && m_stack.back().name == m_frameset)
                popTo(top(), true);
            return m_stack.empty() ? npos : end;
        }
        if (!m_stack.empty() && m_stack.back().columns && !(traits & kTemplate))
            return end;
        // An end tag of any heading closes the innermost heading.
        if ((traits & kHeading) && openHeading() >= 0)
            name = m_stack[openHeading()].name;
        if (const int select = selectAt(); select >= 0) {
            // Inside a select only its own end tag, an option's, a group's,
            // a template's and, inside a table, a table's count.
            if (traits & kSelect) {
                popTo(select, true);
            } else if (traits & kOption) {
                if (traitsAt(top()) & kOption)
                    popTo(top(), true);
            } else if (traits & kOptionGroup) {
                if ((traitsAt(top()) & kOption) && (traitsAt(top() - 1) & kOptionGroup))
                    popTo(top());
                if (traitsAt(top()) & kOptionGroup)
                    popTo(top(), true);
            }
            if (traits & kTablePart) {
                if (!selectInTable(select))
                    return end;
                popTo(select);
            } else if (!(traits & kTemplate)) {
                return end;
            }
        }

        if ((traits & kTablePart) && (traits & kNotCounted)) {
            tablePart(name, false);
            return end;
        }
        if (const int foreign = openAt(name); foreign >= 0 && m_stack[foreign].foreign) {
            // Inside svg and math an end tag closes its element when only svg
            // or math elements are open above it, and nothing else.
            if (m_stack.back().html < foreign)
                popTo(foreign, true);
            return end;
        }
        name = htmlName(name);
        const int open = openAt(name);
        if (traits & kFormatting) {
            if (const size_t entry = lastActiveNamed(name); entry != npos) {
                closeFormatting(entry);
                return end;
            }
        }
        if (open < 0)
            return end;
        if (traits & kForm) {
            // The form leaves the stack; what is open inside it stays open.
            if (inScope(open)) {
                if (open == top())
                    popTo(open, true);
                else
                    removeFromStack(open);
            }
            return end;
        }
        if (name == m_table || (traits & kTemplate)) {
            // A table closes across anything but a template, a template across anything.
            if ((traits & kTemplate) || openAt(m_template) < open)
                popTo(open, true);
            return end;
        }
        if (traits & kClosedInScope) {
            const Open& last = m_stack.back();
            const bool reach = name == m_p ? last.buttonScope <= open
                : (traits & kListItem)     ? last.listScope <= open
                                           : last.scope <= open;
            if (reach)
                popTo(open, true);
            return end;
        }
        // Any other element closes unless a special element lies between (a
        // formatting element closed this way stays in the active list).
        if (m_stack.back().special <= open)
            popTo(open);
        return end;
    }

    std::string_view m_page;
    int m_limit;
    bool m_tooDeep = false;
    bool m_selfClosing = false;
    bool m_fontKey = false;
    bool m_htmlEncoding = false;
    bool m_framesetOk = true;   // a frameset may still replace the body
    bool m_quirks = true;       // no standards doctype before the first element
    bool m_seenElement = false;
    bool m_inFrameset = false;  // it has: only framesets and frames count
    std::string m_name;
    std::vector<Open> m_stack;
    int m_removed = 0;  // entries of m_stack marked removed
    std::unordered_map<std::string, int> m_ids;
    std::vector<std::vector<int>> m_positions;  // by name id: the stack indices where it is open
    std::vector<std::uint64_t> m_traits;        // by name id
    std::vector<bool> m_known;                  // by name id: the parser knows the name
    std::vector<Active> m_active;
    std::vector<int> m_markers;                 // indices of the markers in m_active
    std::unordered_map<std::string, int> m_kinds;
    std::vector<int> m_activeOfKind;            // by kind: its entries in m_active
    int m_p = -1, m_li = -1, m_dd = -1, m_dt = -1, m_a = -1, m_nobr = -1, m_form = -1, m_ruby = -1, m_table = -1,
        m_template = -1, m_caption = -1, m_colgroup = -1, m_tbody = -1, m_thead = -1, m_tfoot = -1, m_tr = -1,
        m_th = -1, m_xmp = -1, m_frameset = -1, m_noframes = -1, m_annotationXml = -1, m_unknownHtml = -1;
    std::array<int, 6> m_headings{};
};

// Holds every block gumbo allocates for one parse and frees them all at once.
// gumbo_destroy_output frees the tree recursively, one call frame per level,
// so a deeply nested page would overflow the worker's stack there.
class GumboArena {
public:
    GumboArena() = default;
    ~GumboArena()
    {
        for (void* block : m_blocks)
            std::free(block);
    }
    GumboArena(const GumboArena&) = delete;
    GumboArena& operator=(const GumboArena&) = delete;

    static void* allocate(void* arena, size_t size) { return static_cast<GumboArena*>(arena)->take(size); }
    // Blocks live until the arena goes.
    static void deallocate(void*, void*) {}

private:
    static constexpr size_t kAlign = alignof(std::max_align_t);
    static constexpr size_t kFirstChunk = 64 * 1024;
    static constexpr size_t kLargestChunk = 4 * 1024 * 1024;

    void* take(size_t size)
    {
        size = (std::max<size_t>(size, 1) + kAlign - 1) & ~(kAlign - 1);
        if (size > m_left) {
            const size_t chunk = m_chunkSize ? std::min(m_chunkSize * 2, kLargestChunk) : kFirstChunk;
            // Big blocks (long texts, grown vectors) get their own allocation,
            // so the chunk being filled is not abandoned for them.
            if (size > chunk / 4)
                return newBlock(size);
            m_chunkSize = chunk;
            m_next = static_cast<char*>(newBlock(m_chunkSize));
            m_left = m_chunkSize;
        }
        void* block = m_next;
        m_next += size;
        m_left -= size;
        return block;
    }

    void* newBlock(size_t size)
    {
        void* block = std::malloc(size);
        // gumbo has no way to report a failed allocation.
        if (!block)
            std::abort();
        m_blocks.push_back(block);
        return block;
    }

    std::vector<void*> m_blocks;
    char* m_next = nullptr;
    size_t m_left = 0;
    size_t m_chunkSize = 0;
};

// One parsed document; its memory goes with the object.
class ParsedPage {
public:
    explicit ParsedPage(const QByteArray& utf8)
    {
        GumboOptions options = kGumboDefaultOptions;
        options.allocator = &GumboArena::allocate;
        options.deallocator = &GumboArena::deallocate;
        options.userdata = &m_arena;
        // Parse errors are never read; recording them only costs time.
        options.max_errors = 0;
        m_output = gumbo_parse_with_options(&options, utf8.constData(), static_cast<size_t>(utf8.size()));
    }
    ParsedPage(const ParsedPage&) = delete;
    ParsedPage& operator=(const ParsedPage&) = delete;

    const GumboNode* document() const { return m_output ? m_output->document : nullptr; }

private:
    GumboArena m_arena;  // never gumbo_destroy_output: the arena frees the tree
    GumboOutput* m_output = nullptr;
};

const GumboVector* childrenOf(const GumboNode* node)
{
    switch (node->type) {
    case GUMBO_NODE_DOCUMENT:
        return &node->v.document.children;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
        return &node->v.element.children;
    default:
        return nullptr;
    }
}

bool isElement(const GumboNode* node)
{
    return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

// Pushes the children so that they pop in document order. An explicit stack:
// pages may nest deeper than a worker thread's call stack allows.
void pushChildren(std::vector<const GumboNode*>& stack, const GumboNode* node)
{
    if (const GumboVector* children = childrenOf(node)) {
        for (unsigned i = children->length; i-- > 0;)
            stack.push_back(static_cast<const GumboNode*>(children->data[i]));
    }
}

// The first element in document order whose id is exactly `id`.
const GumboNode* findElementById(const GumboNode* root, const char* id)
{
    std::vector<const GumboNode*> stack;
    pushChildren(stack, root);
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (!isElement(node))
            continue;
        const GumboAttribute* attribute = gumbo_get_attribute(&node->v.element.attributes, "id");
        if (attribute && std::strcmp(attribute->value, id) == 0)
            return node;
        pushChildren(stack, node);
    }
    return nullptr;
}

// Script and style bodies are kept as written (no character references
// resolved); other elements' text is rendered text, not data.
bool holdsData(const GumboNode* element)
{
    return element->v.element.tag_namespace == GUMBO_NAMESPACE_HTML
        && (element->v.element.tag == GUMBO_TAG_SCRIPT || element->v.element.tag == GUMBO_TAG_STYLE);
}

// The element's data text: the raw bodies of itself or of the script and
// style elements inside it, in document order.
std::string dataText(const GumboNode* element)
{
    std::string out;
    std::vector<const GumboNode*> stack{element};
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (!isElement(node))
            continue;
        if (holdsData(node)) {
            const GumboVector& children = node->v.element.children;
            for (unsigned i = 0; i < children.length; ++i) {
                const auto* child = static_cast<const GumboNode*>(children.data[i]);
                if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE
                    || child->type == GUMBO_NODE_CDATA)
                    out += child->v.text.text;
            }
        }
        pushChildren(stack, node);
    }
    return out;
}

bool isValidUtf8(const std::string& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

QString definitionLabel(const std::optional<QString>& code)
{
    if (code) {
        if (*code == u"GROOT_SD")
            return QStringLiteral("720P");
        if (*code == u"GROOT_LD")
            return QStringLiteral("540P");
        if (*code == u"GROOT_FD")
            return QStringLiteral("360P");
    }
    return QStringLiteral("Auto");
}

// What a URL path allows as it stands: RFC 3986 pchar and "/".
bool allowedInPath(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return c != 0 && std::string_view("-._~!$&'()*+,;=:@/").find(static_cast<char>(c)) != std::string_view::npos;
}

QString percentEncodePath(const QString& path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const QByteArray utf8 = path.toUtf8();
    QString out;
    out.reserve(utf8.size());
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (allowedInPath(c)) {
            out += QLatin1Char(static_cast<char>(c));
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(kHex[c >> 4]);
            out += QLatin1Char(kHex[c & 0x0F]);
        }
    }
    return out;
}

// "https://" + host + path, or absent when the host is not a plain host name
// (a port, user, path or query smuggled in by page data) or the parts form no
// valid address.
std::optional<QString> httpsAddress(const QString& host, const QString& path)
{
    QUrl probe;
    probe.setScheme(QStringLiteral("https"));
    probe.setHost(host, QUrl::StrictMode);
    if (!probe.isValid() || probe.host().isEmpty())
        return std::nullopt;

    const QString address = QStringLiteral("https://") + host + percentEncodePath(path);
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || url.host() != probe.host() || url.port() != -1
        || !url.userInfo().isEmpty())
        return std::nullopt;
    return address;
}

struct ParseOutcome {
    std::optional<NextDataRoot> root;
    std::exception_ptr error;
};

}  // namespace

ZelturoRepository& ZelturoRepository::shared()
{
    static ZelturoRepository* repository = new ZelturoRepository();
    return *repository;
}

ZelturoRepository::ZelturoRepository(std::optional<QString> displayLocale)
    : m_displayLocale(std::move(displayLocale))
{
}

NextDataRoot ZelturoRepository::parseNextData(const QString& page, int maxNesting)
{
    const QByteArray utf8 = page.toUtf8();
    if (NestingScan(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), maxNesting).deeperThanLimit())
        throw APIError::serverError(QStringLiteral("parse error: page too deeply nested"));
    std::string data;
    {
        const ParsedPage document(utf8);
        const GumboNode* element = document.document() ? findElementById(document.document(), kNextDataId)
                                                       : nullptr;
        if (!element)
            throw APIError::serverError(QStringLiteral("parse error: tag #__NEXT_DATA__ not found"));
        data = dataText(element);
    }
    // The parser hands out UTF-8; the check keeps the rule should that change.
    if (!isValidUtf8(data))
        throw APIError::noData();
    return NextDataRoot::fromJson(data.data(), data.data() + data.size());
}

QCoro::Task<NextDataRoot> ZelturoRepository::fetchNextData(QString url, bool needRecord)
{
    // Named task and future: GCC 12 destroys temporaries of a co_await
    // full-expression twice.
    QCoro::Task<QString> fetching = APIClient::shared().fetchHTML(std::move(url));
    QString page = co_await std::move(fetching);

    // A title page runs to megabytes: parse it off the calling thread.
    QFuture<ParseOutcome> parsing = QtConcurrent::run([page = std::move(page)]() -> ParseOutcome {
        try {
            return {parseNextData(page), nullptr};
        } catch (...) {
            return {std::nullopt, std::current_exception()};
        }
    });
    ParseOutcome outcome = co_await parsing;
    if (outcome.error)
        std::rethrow_exception(outcome.error);

    // Remembered when the fetch completes, so of two overlapping fetches the
    // later finisher wins.
    if (needRecord)
        m_originalData = *outcome.root;
    co_return std::move(*outcome.root);
}

MediaInfo ZelturoRepository::extractMediaInfo(const NextDataRoot& root) const
{
    MediaInfo info;
    if (!root.props || !root.props->pageProps)
        return info;
    const PageProps& page = *root.props->pageProps;

    info.title = page.name;
    info.tags = page.tagNameList;
    info.portraitCoverUrl = page.coverVerticalUrl;
    info.landscapeCoverUrl = page.coverHorizontalUrl;

    if (page.mediaInfoList) {
        QList<DefinitionBean> definitions;
        definitions.reserve(page.mediaInfoList->size());
        for (const RawMediaInfo& media : *page.mediaInfoList)
            definitions.append(DefinitionBean{definitionLabel(media.currentDefinition), media.mediaUrl, false});
        if (!definitions.isEmpty()) {
            info.mediaUrl = definitions.first().mediaUrl;
            info.definition = definitions.first().label;
        }
        info.definitionList = std::move(definitions);
    }

    info.locale = root.locale.value_or(QStringLiteral("en"));
    info.subtitleList = extractSubtitleInfo(page);

    if (page.dubbingList) {
        QList<DubbingBean> dubbings;
        QSet<QString> seen;
        for (const RawDubbing& raw : *page.dubbingList) {
            const QString code = raw.dubLang.value_or(QStringLiteral("en"));
            if (seen.contains(code))
                continue;
            seen.insert(code);
            const QString label = code.isEmpty() ? QStringLiteral("Unknown") : languageDisplayName(code);
            dubbings.append(DubbingBean{label, code, false});
        }
        info.dubbingList = std::move(dubbings);

        // The page's own audio: absent matches absent only.
        for (const RawDubbing& raw : *page.dubbingList) {
            if (raw.websiteParam == page.websiteParam) {
                info.dubbing = raw.dubLang.value_or(QStringLiteral("en"));
                break;
            }
        }
    }
    return info;
}

QList<SubtitleBean> ZelturoRepository::extractSubtitleInfo(const PageProps& pageProps)
{
    if (!pageProps.episodeVo || pageProps.episodeVo->isEmpty() || !pageProps.category)
        return {};

    const RawEpisode* episode = nullptr;
    if (*pageProps.category == 0) {
        episode = &pageProps.episodeVo->first();
    } else if (*pageProps.category == 1) {
        // Absent matches absent only.
        for (const RawEpisode& e : *pageProps.episodeVo) {
            if (e.seriesNo == pageProps.currentEpisodeNumber) {
                episode = &e;
                break;
            }
        }
    }
    if (!episode || !episode->subtitlingList)
        return {};

    QList<SubtitleBean> subtitles;
    subtitles.reserve(episode->subtitlingList->size());
    for (const RawSubtitle& s : *episode->subtitlingList)
        subtitles.append(SubtitleBean{s.language, s.languageAbbr, s.subtitlingUrl});
    return subtitles;
}

QString ZelturoRepository::languageDisplayName(const QString& code) const
{
    // The process's locale, not the interface language the user picked.
    const QString displayName = m_displayLocale ? *m_displayLocale : QLocale::system().bcp47Name();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale display = icu::Locale::forLanguageTag(displayName.toStdString(), status);
    if (U_FAILURE(status) || display.isBogus())
        display = icu::Locale::getDefault();

    const std::string codeText = code.toStdString();
    const icu::Locale language(codeText.c_str());
    if (language.isBogus() || *language.getLanguage() == '\0')
        return code;
    icu::UnicodeString name;
    language.getDisplayLanguage(display, name);
    std::string utf8;
    name.toUTF8String(utf8);
    const QString result = QString::fromStdString(utf8);
    // Without a name ICU echoes the language subtag.
    if (result.isEmpty() || result.compare(QLatin1String(language.getLanguage()), Qt::CaseInsensitive) == 0)
        return code;
    return result;
}

std::optional<QString> ZelturoRepository::constructUrl(const QString& websiteParam) const
{
    if (!m_originalData || !m_originalData->props || !m_originalData->props->pageProps)
        return std::nullopt;
    const PageProps& page = *m_originalData->props->pageProps;
    if (!page.host || page.host->isEmpty())
        return std::nullopt;

    const QString locale = m_originalData->locale.value_or(QStringLiteral("en"));
    const QString kind = page.category && *page.category == 1 ? QStringLiteral("drama") : QStringLiteral("movie");
    return httpsAddress(*page.host, QLatin1Char('/') + locale + QStringLiteral("/detail/") + kind + QLatin1Char('/')
                                        + websiteParam);
}

std::optional<QString> ZelturoRepository::constructWebUrlForDubbing(const std::optional<QString>& langCode) const
{
    if (!m_originalData || !m_originalData->props || !m_originalData->props->pageProps
        || !m_originalData->props->pageProps->dubbingList)
        return std::nullopt;

    for (const RawDubbing& dubbing : *m_originalData->props->pageProps->dubbingList) {
        // A dubbing without a code is the "en" one; a coded one never matches
        // an absent code.
        const bool matches = dubbing.dubLang ? (langCode && *langCode == *dubbing.dubLang)
                                             : (!langCode || *langCode == u"en");
        if (!matches)
            continue;
        if (!dubbing.websiteParam)
            return std::nullopt;
        return constructUrl(*dubbing.websiteParam);
    }
    return std::nullopt;
}
