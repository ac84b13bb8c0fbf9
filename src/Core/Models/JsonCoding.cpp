#include "Core/Models/JsonCoding.h"

#include <algorithm>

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

// What one quick scan of the characters tells of a text before it is parsed:
// its bytes other than white space between tokens, and how many values and
// how much tree it would make, costed as the builder below costs them (texts
// by their escaped length, which is never shorter). Exact for well-formed
// texts; a malformed one is refused by the parser anyway.
struct Shape {
    std::size_t significant = 0;
    std::size_t values = 0;
    std::size_t memory = 0;
};

Shape scanShape(const char* text, std::size_t size)
{
    // Every value is the whole text or an element or member of a container:
    // one, plus one per comma, plus one per container that is not empty.
    std::size_t blank = 0, commas = 0, filled = 0;
    std::size_t objects = 0, arrays = 0;
    std::size_t memory = 0;
    const auto nextSignificant = [&](std::size_t from) {
        while (from < size && isBlank(text[from]))
            ++from;
        return from < size ? text[from] : '\0';
    };
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t start = i + 1;
            for (++i; i < size && text[i] != '"'; ++i) {
                if (text[i] == '\\')
                    ++i;
            }
            const std::size_t length = std::min(i, size) - start;
            if (nextSignificant(i + 1) == ':') {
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
    return shape;
}

// Receives the parser's events, keeps the depth and the tree's estimated size
// within bounds, and hands each event on to the tree builder when there is
// one.
class BoundedBuilder {
public:
    using Tree = nlohmann::detail::json_sax_dom_parser<Json>;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    BoundedBuilder(Tree* tree, const ParseLimits& limits, std::size_t significant)
        : m_tree(tree)
        , m_maxDepth(limits.maxDepth)
        , m_maxValues(significant / kBytesPerValue + kFreeValues)
        , m_maxMemory(significant * kMemoryPerByte + kFreeMemory)
    { }

    // Whether a text of this shape would break the value or memory bound.
    static bool exceeds(const Shape& shape, const ParseLimits& limits)
    {
        const BoundedBuilder bounds(nullptr, limits, shape.significant);
        return shape.values > bounds.m_maxValues || shape.memory > bounds.m_maxMemory;
    }

    bool null() { return add(kSlotCost) && (!m_tree || m_tree->null()); }
    bool boolean(bool v) { return add(kSlotCost) && (!m_tree || m_tree->boolean(v)); }
    bool number_integer(Json::number_integer_t v) { return add(kSlotCost) && (!m_tree || m_tree->number_integer(v)); }
    bool number_unsigned(Json::number_unsigned_t v)
    {
        return add(kSlotCost) && (!m_tree || m_tree->number_unsigned(v));
    }
    bool number_float(Json::number_float_t v, const string_t& s)
    {
        return add(kSlotCost) && (!m_tree || m_tree->number_float(v, s));
    }
    bool string(string_t& v)
    {
        return add(kSlotCost + kStringCost + textCost(v.size())) && (!m_tree || m_tree->string(v));
    }
    bool binary(binary_t& v) { return add(kSlotCost + v.size()) && (!m_tree || m_tree->binary(v)); }

    bool start_object(std::size_t n)
    {
        return enter() && add(kSlotCost + kObjectCost) && (!m_tree || m_tree->start_object(n));
    }
    bool key(string_t& k) { return charge(kMemberCost + textCost(k.size())) && (!m_tree || m_tree->key(k)); }
    bool end_object()
    {
        --m_depth;
        return !m_tree || m_tree->end_object();
    }
    bool start_array(std::size_t n)
    {
        return enter() && add(kSlotCost + kArrayCost) && (!m_tree || m_tree->start_array(n));
    }
    bool end_array()
    {
        --m_depth;
        return !m_tree || m_tree->end_array();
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

    Tree* m_tree;
    std::size_t m_maxDepth;
    std::size_t m_maxValues;
    std::size_t m_maxMemory;
    std::size_t m_depth = 0;
    std::size_t m_values = 0;
    std::size_t m_memory = 0;
};

}  // namespace

Json parse(const char* begin, const char* end, const ParseLimits& limits)
{
    const auto size = static_cast<std::size_t>(end - begin);
    const Shape shape = scanShape(begin, size);
    const std::size_t significant = shape.significant;
    try {
        if (size >= kMeasureFirstFrom && BoundedBuilder::exceeds(shape, limits)) {
            BoundedBuilder measure(nullptr, limits, significant);
            Json::sax_parse(begin, end, &measure);
        }
        Json root;
        BoundedBuilder::Tree tree(root, true);
        BoundedBuilder build(&tree, limits, significant);
        Json::sax_parse(begin, end, &build);
        return root;
    } catch (const Json::exception& e) {
        throw DecodingError("$", std::string("malformed JSON: ") + e.what());
    }
}

}  // namespace jsonc
