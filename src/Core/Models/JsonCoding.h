#pragma once

// Strict and lenient decoding of service records over nlohmann-json, from a
// tree or from a compact Document (service answers are read into the latter).
//
// Strict: a missing key or null leaves an optional field absent, unknown keys
// are ignored, a value of the wrong JSON type fails the record, a list fails
// when one element fails. Integers must be whole numbers within 64 bits
// (1.0 reads as 1; 1.5 and 2^63 fail). Lenient reads go through the same
// converters and turn any failure of that one field into "absent".

#include <QByteArray>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace jsonc {

using Json = nlohmann::json;

class DecodingError : public std::runtime_error {
public:
    DecodingError(std::string path, const std::string& reason)
        : std::runtime_error(path + ": " + reason)
        , m_path(std::move(path))
        , m_reason(reason)
    { }
    // JSON path of the failing value, such as $.data[2].title
    const std::string& path() const { return m_path; }
    const std::string& reason() const { return m_reason; }

    // The same failure seen from an enclosing value at `prefix`.
    DecodingError under(const std::string& prefix) const { return DecodingError(prefix + m_path, m_reason); }

private:
    std::string m_path;
    std::string m_reason;
};

// Nested values are decoded with an empty path, which the enclosing value puts
// in front of the error's path only on failure: successful reads build no path
// strings.
template <typename F, typename P>
auto decodeUnder(F&& decode, P&& prefix) -> decltype(decode())
{
    try {
        return decode();
    } catch (const DecodingError& e) {
        throw e.under(prefix());
    }
}

inline std::string member(const std::string& path, const char* key)
{
    return path + "." + key;
}

inline std::string element(const std::string& path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

// A parsed text held compactly: one node per value and per member name in
// document order, all texts in one buffer. Records decode from it as from a
// tree; a large answer then costs a few contiguous blocks instead of a heap
// object per value.
class Document {
public:
    enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object, Key };
    struct Node {
        // Texts and names: offset and length in the text buffer. Numbers and
        // booleans: their bits in `a`. Containers: their element or member
        // count in `a`, and in `b` the index just past their last node.
        std::uint64_t a = 0;
        std::uint64_t b : 56 = 0;
        Type type : 8 = Type::Null;
    };
    static_assert(sizeof(Node) == 16);

    const Node& node(std::size_t index) const { return m_nodes[index]; }
    // The index just past the value at `index` and everything it holds.
    std::size_t after(std::size_t index) const
    {
        const Node& n = m_nodes[index];
        return n.type == Type::Array || n.type == Type::Object ? static_cast<std::size_t>(n.b) : index + 1;
    }
    std::string_view text(const Node& n) const { return {m_chars.data() + n.a, static_cast<std::size_t>(n.b)}; }
    bool empty() const { return m_nodes.empty(); }

private:
    friend class DocumentBuilder;
    std::vector<Node> m_nodes;
    std::string m_chars;
};

// One value to decode: a node of a tree or of a Document. Cheap to copy; it
// refers to a value that must outlive it.
class Value {
public:
    // Implicit: any tree value decodes as it is.
    Value(const Json& json)
        : m_json(&json)
    { }
    Value(const Document& doc, std::size_t index)
        : m_doc(&doc)
        , m_index(index)
    { }

    bool is_null() const { return m_doc ? type() == Document::Type::Null : m_json->is_null(); }
    bool is_boolean() const { return m_doc ? type() == Document::Type::Boolean : m_json->is_boolean(); }
    bool is_string() const { return m_doc ? type() == Document::Type::String : m_json->is_string(); }
    bool is_array() const { return m_doc ? type() == Document::Type::Array : m_json->is_array(); }
    bool is_object() const { return m_doc ? type() == Document::Type::Object : m_json->is_object(); }
    bool is_number_unsigned() const
    {
        return m_doc ? type() == Document::Type::Unsigned : m_json->is_number_unsigned();
    }
    // Unsigned numbers are integers too, as in the tree.
    bool is_number_integer() const
    {
        return m_doc ? type() == Document::Type::Integer || type() == Document::Type::Unsigned
                     : m_json->is_number_integer();
    }
    bool is_number_float() const { return m_doc ? type() == Document::Type::Float : m_json->is_number_float(); }
    bool is_number() const { return is_number_integer() || is_number_float(); }

    const char* type_name() const
    {
        if (!m_doc)
            return m_json->type_name();
        switch (type()) {
        case Document::Type::Null:
            return "null";
        case Document::Type::Boolean:
            return "boolean";
        case Document::Type::String:
        case Document::Type::Key:
            return "string";
        case Document::Type::Array:
            return "array";
        case Document::Type::Object:
            return "object";
        default:
            return "number";
        }
    }

    // Only after the matching is_* check.
    bool boolean() const { return m_doc ? node().a != 0 : m_json->get<bool>(); }
    std::string_view text() const
    {
        return m_doc ? m_doc->text(node()) : std::string_view(m_json->get_ref<const std::string&>());
    }
    std::int64_t integer() const { return m_doc ? static_cast<std::int64_t>(node().a) : m_json->get<std::int64_t>(); }
    std::uint64_t unsignedInteger() const { return m_doc ? node().a : m_json->get<std::uint64_t>(); }
    // Any number, as a double.
    double number() const
    {
        if (!m_doc)
            return m_json->get<double>();
        switch (type()) {
        case Document::Type::Integer:
            return static_cast<double>(static_cast<std::int64_t>(node().a));
        case Document::Type::Unsigned:
            return static_cast<double>(node().a);
        default: {
            double d;
            std::memcpy(&d, &node().a, sizeof d);
            return d;
        }
        }
    }

    // Elements of an array, members of an object.
    std::size_t size() const { return m_doc ? static_cast<std::size_t>(node().a) : m_json->size(); }

    // Calls f(element, index) for each element of an array, in order.
    template <typename F>
    void forEachElement(F&& f) const
    {
        if (!m_doc) {
            for (std::size_t i = 0; i < m_json->size(); ++i)
                f(Value((*m_json)[i]), i);
            return;
        }
        const std::size_t count = size();
        std::size_t at = m_index + 1;
        for (std::size_t i = 0; i < count; ++i) {
            f(Value(*m_doc, at), i);
            at = m_doc->after(at);
        }
    }

    // The member named `key` of an object (the last one, when a name repeats,
    // as in the tree); false when there is none.
    bool find(std::string_view key, Value& out) const
    {
        if (!m_doc) {
            const auto it = m_json->find(key);
            if (it == m_json->end())
                return false;
            out = Value(*it);
            return true;
        }
        bool found = false;
        const std::size_t count = size();
        std::size_t at = m_index + 1;
        for (std::size_t i = 0; i < count; ++i) {
            const Document::Node& name = m_doc->node(at);
            if (name.b == key.size() && m_doc->text(name) == key) {
                out = Value(*m_doc, at + 1);
                found = true;
            }
            at = m_doc->after(at + 1);
        }
        return found;
    }

private:
    Document::Type type() const { return node().type; }
    const Document::Node& node() const { return m_doc->node(m_index); }

    const Json* m_json = nullptr;
    const Document* m_doc = nullptr;
    std::size_t m_index = 0;
};

inline const char* typeName(const Value& v)
{
    return v.type_name();
}

// UTF-8 text as a QString. Short texts repeat across an answer (channel
// codes, genres, years): recent ones are shared instead of allocated again.
QString toQString(std::string_view text);

template <typename T, typename = void>
struct Codec;

template <>
struct Codec<QString> {
    static QString decode(Value v, const std::string& path)
    {
        if (!v.is_string())
            throw DecodingError(path, std::string("expected a string, found ") + typeName(v));
        return toQString(v.text());
    }
    static Json encode(const QString& s) { return s.toStdString(); }
};

template <>
struct Codec<bool> {
    static bool decode(Value v, const std::string& path)
    {
        if (!v.is_boolean())
            throw DecodingError(path, std::string("expected a boolean, found ") + typeName(v));
        return v.boolean();
    }
    static Json encode(bool b) { return b; }
};

template <>
struct Codec<std::int64_t> {
    static std::int64_t decode(Value v, const std::string& path)
    {
        if (v.is_number_unsigned()) {
            const auto u = v.unsignedInteger();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                throw DecodingError(path, "integer out of 64-bit range");
            return static_cast<std::int64_t>(u);
        }
        if (v.is_number_integer())
            return v.integer();
        if (v.is_number_float()) {
            const double d = v.number();
            // 2^63 itself is out of range; -2^63 is the smallest value.
            if (!std::isfinite(d) || d != std::floor(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0)
                throw DecodingError(path, "expected a whole 64-bit integer");
            return static_cast<std::int64_t>(d);
        }
        throw DecodingError(path, std::string("expected an integer, found ") + typeName(v));
    }
    static Json encode(std::int64_t n) { return n; }
};

// qint64 is a distinct type from std::int64_t on some platforms; same rule.
template <typename T>
struct Codec<T,
             std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8
                              && !std::is_same_v<T, std::int64_t>>> {
    static T decode(Value v, const std::string& path) { return static_cast<T>(Codec<std::int64_t>::decode(v, path)); }
    static Json encode(T n) { return static_cast<std::int64_t>(n); }
};

template <>
struct Codec<double> {
    static double decode(Value v, const std::string& path)
    {
        if (!v.is_number())
            throw DecodingError(path, std::string("expected a number, found ") + typeName(v));
        return v.number();
    }
    static Json encode(double d) { return d; }
};

template <typename T>
struct Codec<QList<T>> {
    static QList<T> decode(Value v, const std::string& path)
    {
        if (!v.is_array())
            throw DecodingError(path, std::string("expected an array, found ") + typeName(v));
        QList<T> out;
        const std::size_t count = v.size();
        out.reserve(static_cast<qsizetype>(count));
        v.forEachElement([&](Value e, std::size_t i) {
            // A large answer's records land in memory long out of the cache:
            // ask for the room a few records ahead while this one is decoded.
            if constexpr (sizeof(T) >= 64) {
                if (i + 4 < count) {
                    const auto ahead = reinterpret_cast<std::uintptr_t>(out.constData()) + (i + 4) * sizeof(T);
                    for (std::size_t line = 0; line < sizeof(T); line += 64)
                        __builtin_prefetch(reinterpret_cast<const void*>(ahead + line), 1);
                }
            }
            out.append(
                decodeUnder([&] { return Codec<T>::decode(e, std::string()); }, [&] { return element(path, i); }));
        });
        return out;
    }
    static Json encode(const QList<T>& list)
    {
        Json out = Json::array();
        for (const auto& e : list)
            out.push_back(Codec<T>::encode(e));
        return out;
    }
};

// Records provide `static T decode(jsonc::Value, const std::string& path)`
// and, where they are written, `jsonc::Json encode() const`.
template <typename T>
struct Codec<T, std::void_t<decltype(T::decode(std::declval<Value>(), std::declval<const std::string&>()))>> {
    static T decode(Value v, const std::string& path) { return T::decode(v, path); }
    template <typename U = T>
    static auto encode(const U& r) -> decltype(r.encode())
    {
        return r.encode();
    }
};

template <typename T>
T decode(Value v, const std::string& path = "$")
{
    return Codec<T>::decode(v, path);
}

// Reads the fields of one JSON object; fails when the value is not an object.
class ObjectReader {
public:
    ObjectReader(Value v, std::string path)
        : m_value(v)
        , m_path(std::move(path))
    {
        if (!v.is_object())
            throw DecodingError(m_path, std::string("expected an object, found ") + typeName(v));
    }

    const std::string& path() const { return m_path; }
    Value value() const { return m_value; }

    bool has(const char* key) const
    {
        Value found = m_value;
        return m_value.find(key, found) && !found.is_null();
    }

    template <typename T>
    T required(const char* key) const
    {
        Value found = m_value;
        if (!m_value.find(key, found))
            throw DecodingError(member(m_path, key), "required key is missing");
        if (found.is_null())
            throw DecodingError(member(m_path, key), "required value is null");
        return decodeUnder([&] { return Codec<T>::decode(found, std::string()); }, [&] { return member(m_path, key); });
    }

    template <typename T>
    std::optional<T> optional(const char* key) const
    {
        Value found = m_value;
        if (!m_value.find(key, found) || found.is_null())
            return std::nullopt;
        return decodeUnder([&] { return Codec<T>::decode(found, std::string()); }, [&] { return member(m_path, key); });
    }

    // Any failure of this one field leaves it absent.
    template <typename T>
    std::optional<T> lenient(const char* key) const
    {
        Value found = m_value;
        if (!m_value.find(key, found) || found.is_null())
            return std::nullopt;
        try {
            return Codec<T>::decode(found, std::string());
        } catch (const DecodingError&) {
            return std::nullopt;
        }
    }

    // Any failure of this one field gives `fallback`.
    template <typename T>
    T lenient(const char* key, T fallback) const
    {
        auto value = lenient<T>(key);
        return value ? std::move(*value) : std::move(fallback);
    }

private:
    Value m_value;
    std::string m_path;
};

// Writes the fields of one JSON object; absent optionals are left out.
class ObjectWriter {
public:
    template <typename T>
    ObjectWriter& set(const char* key, const T& value)
    {
        m_value[key] = Codec<T>::encode(value);
        return *this;
    }
    template <typename T>
    ObjectWriter& set(const char* key, const std::optional<T>& value)
    {
        if (value)
            m_value[key] = Codec<T>::encode(*value);
        return *this;
    }
    Json take() { return std::move(m_value); }

private:
    Json m_value = Json::object();
};

// What a parse accepts. Beyond the nesting depth, or when the text holds more
// values than its size can account for (a text of nothing but empty
// containers would take twenty and more times its size as a tree), the text
// is a DecodingError at "$" before the tree or document grows.
struct ParseLimits {
    std::size_t maxDepth = 128;
};

// Parses JSON text within `limits`; malformed text is a DecodingError at "$".
Json parse(const char* begin, const char* end, const ParseLimits& limits = {});

inline Json parse(const std::string& text, const ParseLimits& limits = {})
{
    return parse(text.data(), text.data() + text.size(), limits);
}

inline Json parse(const QByteArray& text, const ParseLimits& limits = {})
{
    return parse(text.constData(), text.constData() + text.size(), limits);
}

// The same parse, with the same limits and refusals, into a Document.
Document parseDocument(const char* begin, const char* end, const ParseLimits& limits = {});

inline Value root(const Document& doc)
{
    return Value(doc, 0);
}

// Parses a service answer and decodes it, without building a tree.
template <typename T>
T decodeText(const char* begin, const char* end, const ParseLimits& limits = {})
{
    const Document doc = parseDocument(begin, end, limits);
    return decode<T>(root(doc));
}

template <typename T>
T decodeText(const QByteArray& text, const ParseLimits& limits = {})
{
    return decodeText<T>(text.constData(), text.constData() + text.size(), limits);
}

template <typename T>
T decodeText(const std::string& text, const ParseLimits& limits = {})
{
    return decodeText<T>(text.data(), text.data() + text.size(), limits);
}

}  // namespace jsonc
