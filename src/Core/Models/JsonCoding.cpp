#include "Core/Models/JsonCoding.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace jsonc {
namespace {

// A text may hold one value per this many bytes (white space between tokens
// not counted), plus a small allowance. Service answers hold one per 18 to 30.
constexpr std::size_t kBytesPerValue = 4;
constexpr std::size_t kFreeValues = 16 * 1024;

// The tree may take this many times the text in memory, plus an allowance.
// Service answers take about 6 times their compact size.
constexpr std::size_t kMemoryPerByte = 16;
constexpr std::size_t kFreeMemory = 1024 * 1024;

// Texts from this size on whose shape breaks a bound are measured in a first
// pass that builds nothing, so a refused one never costs more than its own
// bytes; the rest are parsed once.
constexpr std::size_t kMeasureFirstFrom = 1024 * 1024;

// Rough heap cost of the parts of a tree: the value slot, a string's own
// object, an array's vector, an object's map and one entry of it. Texts
// longer than the small-string buffer add their length.
constexpr std::size_t kSlotCost = 16;
constexpr std::size_t kStringCost = 48;
constexpr std::size_t kArrayCost = 40;
constexpr std::size_t kObjectCost = 64;
constexpr std::size_t kMemberCost = 64;

std::size_t textCost(std::size_t length)
{
    return length > 15 ? length + 1 : 0;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Where the text opened just before `start` closes: the next quote after an
// even run of backslashes, or `size` when none does.
std::size_t closingQuote(const char* text, std::size_t start, std::size_t size)
{
    // Most texts are short and plain: look at a few bytes before calling out.
    const std::size_t quick = std::min(size, start + 16);
    for (std::size_t i = start; i < quick && text[i] != '\\'; ++i) {
        if (text[i] == '"')
            return i;
    }
    for (std::size_t from = start; from < size;) {
        const auto* quote = static_cast<const char*>(std::memchr(text + from, '"', size - from));
        if (!quote)
            break;
        const auto at = static_cast<std::size_t>(quote - text);
        std::size_t backslashes = 0;
        while (at - backslashes > start && text[at - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return at;
        from = at + 1;
    }
    return size;
}

// What one quick scan of the characters tells of a text before it is parsed:
// its bytes other than white space between tokens, and how many values and
// how much tree it would make, costed as the builder below costs them (texts
// by their escaped length, which is never shorter). Exact for well-formed
// texts; a malformed one is refused by the parser anyway.
struct Shape {
    std::size_t significant = 0;
    std::size_t values = 0;
    std::size_t memory = 0;
    std::size_t names = 0;
    std::size_t textBytes = 0;
};

Shape scanShape(const char* text, std::size_t size)
{
    // Every value is the whole text or an element or member of a container:
    // one, plus one per comma, plus one per container that is not empty.
    std::size_t blank = 0, commas = 0, filled = 0;
    std::size_t objects = 0, arrays = 0;
    std::size_t memory = 0;
    std::size_t names = 0, textBytes = 0;
    const auto nextSignificant = [&](std::size_t from) {
        while (from < size && isBlank(text[from]))
            ++from;
        return from < size ? text[from] : '\0';
    };
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t start = i + 1;
            i = closingQuote(text, start, size);
            const std::size_t length = i - start;
            textBytes += length;
            if (nextSignificant(i + 1) == ':') {
                ++names;
                memory += kMemberCost + textCost(length);
            } else {
                memory += kStringCost + textCost(length);
            }
        } else if (c == '{' || c == '[') {
            ++(c == '{' ? objects : arrays);
            const char next = nextSignificant(i + 1);
            if (next != '}' && next != ']')
                ++filled;
        } else if (c == ',') {
            ++commas;
        } else if (isBlank(c)) {
            ++blank;
        }
    }
    Shape shape;
    shape.significant = size - blank;
    shape.values = 1 + commas + filled;
    shape.memory = memory + shape.values * kSlotCost + objects * kObjectCost + arrays * kArrayCost;
    shape.names = names;
    shape.textBytes = textBytes;
    return shape;
}

// Counts nothing and builds nothing: the measuring pass.
struct NoSink {
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(Json::string_t&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
};

using TreeSink = nlohmann::detail::json_sax_dom_parser<Json>;

// Receives the parser's events, keeps the depth and the tree's estimated size
// within bounds, and hands each event on to the sink. The bounds are those of
// a tree whatever the sink builds, so every sink refuses the same texts.
template <class Sink>
class BoundedBuilder {
public:
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    BoundedBuilder(Sink& sink, const ParseLimits& limits, std::size_t significant)
        : m_sink(sink)
        , m_maxDepth(limits.maxDepth)
        , m_maxValues(significant / kBytesPerValue + kFreeValues)
        , m_maxMemory(significant * kMemoryPerByte + kFreeMemory)
    { }

    // Whether a text of this shape would break the value or memory bound.
    static bool exceeds(const Shape& shape, const ParseLimits& limits)
    {
        NoSink none;
        const BoundedBuilder<NoSink> bounds(none, limits, shape.significant);
        return shape.values > bounds.maxValues() || shape.memory > bounds.maxMemory();
    }

    std::size_t maxValues() const { return m_maxValues; }
    std::size_t maxMemory() const { return m_maxMemory; }

    bool null() { return add(kSlotCost) && m_sink.null(); }
    bool boolean(bool v) { return add(kSlotCost) && m_sink.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return add(kSlotCost) && m_sink.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return add(kSlotCost) && m_sink.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const string_t& s) { return add(kSlotCost) && m_sink.number_float(v, s); }
    bool string(string_t& v) { return add(kSlotCost + kStringCost + textCost(v.size())) && m_sink.string(v); }
    bool binary(binary_t& v) { return add(kSlotCost + v.size()) && m_sink.binary(v); }

    bool start_object(std::size_t n) { return enter() && add(kSlotCost + kObjectCost) && m_sink.start_object(n); }
    bool key(string_t& k) { return charge(kMemberCost + textCost(k.size())) && m_sink.key(k); }
    bool end_object()
    {
        --m_depth;
        return m_sink.end_object();
    }
    bool start_array(std::size_t n) { return enter() && add(kSlotCost + kArrayCost) && m_sink.start_array(n); }
    bool end_array()
    {
        --m_depth;
        return m_sink.end_array();
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e)
    {
        throw DecodingError("$", std::string("malformed JSON: ") + e.what());
    }

private:
    bool enter()
    {
        if (++m_depth > m_maxDepth)
            throw DecodingError("$", "nested deeper than " + std::to_string(m_maxDepth) + " levels");
        return true;
    }
    bool add(std::size_t cost)
    {
        if (++m_values > m_maxValues)
            throw DecodingError("$", "too many values for the size of the text");
        return charge(cost);
    }
    bool charge(std::size_t cost)
    {
        m_memory += cost;
        if (m_memory > m_maxMemory)
            throw DecodingError("$", "too many values for the size of the text");
        return true;
    }

    Sink& m_sink;
    std::size_t m_maxDepth;
    std::size_t m_maxValues;
    std::size_t m_maxMemory;
    std::size_t m_depth = 0;
    std::size_t m_values = 0;
    std::size_t m_memory = 0;
};

// Parses within the limits into `sink`: one pass, unless the text is large
// and its shape breaks a bound, when a first pass that builds nothing refuses
// it before anything grows.
template <class Sink>
void boundedParse(const char* begin, const char* end, const ParseLimits& limits, Sink& sink)
{
    const auto size = static_cast<std::size_t>(end - begin);
    const Shape shape = scanShape(begin, size);
    try {
        const bool exceeds = BoundedBuilder<Sink>::exceeds(shape, limits);
        if (size >= kMeasureFirstFrom && exceeds) {
            NoSink none;
            BoundedBuilder<NoSink> measure(none, limits, shape.significant);
            Json::sax_parse(begin, end, &measure);
        }
        if constexpr (requires { sink.reserve(shape); }) {
            if (!exceeds)
                sink.reserve(shape);
        }
        BoundedBuilder<Sink> build(sink, limits, shape.significant);
        Json::sax_parse(begin, end, &build);
    } catch (const Json::exception& e) {
        throw DecodingError("$", std::string("malformed JSON: ") + e.what());
    }
}

}  // namespace

QString toQString(std::string_view text)
{
    constexpr std::size_t kShort = 15;
    if (text.size() > kShort || text.empty()) {
        QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        // The allocator mostly carves the next texts of a record just past
        // this one: in a large answer, memory out of the cache.
        const auto end = reinterpret_cast<std::uintptr_t>(s.constData() + s.size());
        __builtin_prefetch(reinterpret_cast<const void*>(end + 256), 1);
        __builtin_prefetch(reinterpret_cast<const void*>(end + 320), 1);
        return s;
    }
    struct Entry {
        std::size_t length = 0;
        char bytes[kShort] = {};
        QString value;
    };
    thread_local std::array<Entry, 64> recent;
    std::uint32_t hash = 2166136261u;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    Entry& entry = recent[(hash ^ (hash >> 16)) % recent.size()];
    if (entry.length != text.size() || std::memcmp(entry.bytes, text.data(), text.size()) != 0) {
        entry.length = text.size();
        std::memcpy(entry.bytes, text.data(), text.size());
        entry.value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    return entry.value;
}

Json parse(const char* begin, const char* end, const ParseLimits& limits)
{
    Json root;
    TreeSink tree(root, true);
    boundedParse(begin, end, limits, tree);
    return root;
}

// Builds a Document from the parser's events.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Document& doc)
        : m_doc(doc)
    { }

    // Room for a text whose shape keeps within the bounds: one node per value
    // and per name, texts no longer than they are escaped.
    void reserve(const Shape& shape)
    {
        m_doc.m_nodes.reserve(shape.values + shape.names);
        m_doc.m_chars.reserve(shape.textBytes);
    }

    bool null() { return add(Document::Type::Null, 0); }
    bool boolean(bool v) { return add(Document::Type::Boolean, v ? 1 : 0); }
    bool number_integer(Json::number_integer_t v)
    {
        return add(Document::Type::Integer, static_cast<std::uint64_t>(v));
    }
    bool number_unsigned(Json::number_unsigned_t v) { return add(Document::Type::Unsigned, v); }
    bool number_float(Json::number_float_t v, const Json::string_t&)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return add(Document::Type::Float, bits);
    }
    bool string(Json::string_t& v)
    {
        countElement();
        push(textNode(Document::Type::String, v));
        return true;
    }
    bool binary(Json::binary_t&) { throw DecodingError("$", "malformed JSON: binary value"); }

    bool start_object(std::size_t) { return open(Document::Type::Object); }
    bool key(Json::string_t& k)
    {
        ++m_doc.m_nodes[m_open.back()].a;
        push(textNode(Document::Type::Key, k));
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Document::Type::Array); }
    bool end_array() { return close(); }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e)
    {
        throw DecodingError("$", std::string("malformed JSON: ") + e.what());
    }

private:
    // A new value counts as an element when an array holds it; an object's
    // members were counted by their names.
    void countElement()
    {
        if (!m_open.empty()) {
            Document::Node& parent = m_doc.m_nodes[m_open.back()];
            if (parent.type == Document::Type::Array)
                ++parent.a;
        }
    }
    bool add(Document::Type type, std::uint64_t bits)
    {
        countElement();
        Document::Node n;
        n.type = type;
        n.a = bits;
        push(n);
        return true;
    }
    // The document is written front to back into memory reserved for it,
    // which for a large answer is out of the cache: ask for it a little ahead.
    void push(const Document::Node& n)
    {
        auto& nodes = m_doc.m_nodes;
        if (nodes.size() % 4 == 0 && nodes.size() + 128 < nodes.capacity())
            __builtin_prefetch(nodes.data() + nodes.size() + 128, 1);
        nodes.push_back(n);
    }
    Document::Node textNode(Document::Type type, const Json::string_t& text)
    {
        auto& chars = m_doc.m_chars;
        Document::Node n;
        n.type = type;
        n.a = chars.size();
        n.b = text.size();
        if (chars.size() + 2048 < chars.capacity())
            __builtin_prefetch(chars.data() + chars.size() + 2048, 1);
        chars += text;
        return n;
    }
    bool open(Document::Type type)
    {
        add(type, 0);
        m_open.push_back(m_doc.m_nodes.size() - 1);
        return true;
    }
    bool close()
    {
        m_doc.m_nodes[m_open.back()].b = m_doc.m_nodes.size();
        m_open.pop_back();
        return true;
    }

    Document& m_doc;
    std::vector<std::size_t> m_open;
};

Document parseDocument(const char* begin, const char* end, const ParseLimits& limits)
{
    Document doc;
    DocumentBuilder builder(doc);
    boundedParse(begin, end, limits, builder);
    return doc;
}

}  // namespace jsonc
