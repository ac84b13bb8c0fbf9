#pragma once

// Strict and lenient decoding of service records over nlohmann-json.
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
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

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
template <typename F>
auto decodeUnder(F&& decode, const std::string& prefix) -> decltype(decode())
{
    try {
        return decode();
    } catch (const DecodingError& e) {
        throw e.under(prefix);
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

inline const char* typeName(const Json& v)
{
    return v.type_name();
}

template <typename T, typename = void>
struct Codec;

template <>
struct Codec<QString> {
    static QString decode(const Json& v, const std::string& path)
    {
        if (!v.is_string())
            throw DecodingError(path, std::string("expected a string, found ") + typeName(v));
        return QString::fromStdString(v.get_ref<const std::string&>());
    }
    static Json encode(const QString& s) { return s.toStdString(); }
};

template <>
struct Codec<bool> {
    static bool decode(const Json& v, const std::string& path)
    {
        if (!v.is_boolean())
            throw DecodingError(path, std::string("expected a boolean, found ") + typeName(v));
        return v.get<bool>();
    }
    static Json encode(bool b) { return b; }
};

template <>
struct Codec<std::int64_t> {
    static std::int64_t decode(const Json& v, const std::string& path)
    {
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                throw DecodingError(path, "integer out of 64-bit range");
            return static_cast<std::int64_t>(u);
        }
        if (v.is_number_integer())
            return v.get<std::int64_t>();
        if (v.is_number_float()) {
            const double d = v.get<double>();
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
    static T decode(const Json& v, const std::string& path)
    {
        return static_cast<T>(Codec<std::int64_t>::decode(v, path));
    }
    static Json encode(T n) { return static_cast<std::int64_t>(n); }
};

template <>
struct Codec<double> {
    static double decode(const Json& v, const std::string& path)
    {
        if (!v.is_number())
            throw DecodingError(path, std::string("expected a number, found ") + typeName(v));
        return v.get<double>();
    }
    static Json encode(double d) { return d; }
};

template <typename T>
struct Codec<QList<T>> {
    static QList<T> decode(const Json& v, const std::string& path)
    {
        if (!v.is_array())
            throw DecodingError(path, std::string("expected an array, found ") + typeName(v));
        QList<T> out;
        out.reserve(static_cast<qsizetype>(v.size()));
        for (std::size_t i = 0; i < v.size(); ++i)
            out.append(decodeUnder([&] { return Codec<T>::decode(v[i], std::string()); }, element(path, i)));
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

// Records provide `static T decode(const jsonc::Json&, const std::string& path)`
// and, where they are written, `jsonc::Json encode() const`.
template <typename T>
struct Codec<T, std::void_t<decltype(T::decode(std::declval<const Json&>(), std::declval<const std::string&>()))>> {
    static T decode(const Json& v, const std::string& path) { return T::decode(v, path); }
    template <typename U = T>
    static auto encode(const U& r) -> decltype(r.encode())
    {
        return r.encode();
    }
};

template <typename T>
T decode(const Json& v, const std::string& path = "$")
{
    return Codec<T>::decode(v, path);
}

// Reads the fields of one JSON object; fails when the value is not an object.
class ObjectReader {
public:
    ObjectReader(const Json& v, std::string path)
        : m_value(v)
        , m_path(std::move(path))
    {
        if (!v.is_object())
            throw DecodingError(m_path, std::string("expected an object, found ") + typeName(v));
    }

    const std::string& path() const { return m_path; }
    const Json& json() const { return m_value; }

    bool has(const char* key) const
    {
        auto it = m_value.find(key);
        return it != m_value.end() && !it->is_null();
    }

    template <typename T>
    T required(const char* key) const
    {
        auto it = m_value.find(key);
        if (it == m_value.end())
            throw DecodingError(member(m_path, key), "required key is missing");
        if (it->is_null())
            throw DecodingError(member(m_path, key), "required value is null");
        return decodeUnder([&] { return Codec<T>::decode(*it, std::string()); }, member(m_path, key));
    }

    template <typename T>
    std::optional<T> optional(const char* key) const
    {
        auto it = m_value.find(key);
        if (it == m_value.end() || it->is_null())
            return std::nullopt;
        return decodeUnder([&] { return Codec<T>::decode(*it, std::string()); }, member(m_path, key));
    }

    // Any failure of this one field leaves it absent.
    template <typename T>
    std::optional<T> lenient(const char* key) const
    {
        auto it = m_value.find(key);
        if (it == m_value.end() || it->is_null())
            return std::nullopt;
        try {
            return Codec<T>::decode(*it, std::string());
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
    const Json& m_value;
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
// is a DecodingError at "$" before the tree grows.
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

}  // namespace jsonc
