#pragma once

#include "Core/Models/JsonCoding.h"
#include "support/Fixtures.h"

#include <QHashFunctions>
#include <gtest/gtest.h>

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace recordchecks {

using jsonc::Json;
using Pointer = Json::json_pointer;

inline Json fixture(const char* name)
{
    return jsonc::parse(testsupport::readFixture(QString::fromLatin1("models/") + QLatin1String(name)));
}

inline Json json(const char* text)
{
    return jsonc::parse(std::string(text));
}

// Decodes from the tree, and from the same text read into a compact document:
// both must give the same record or fail with the same error.
template <typename T>
std::optional<T> tryDecode(const Json& v)
{
    std::optional<T> fromTree;
    std::string treeError;
    try {
        fromTree = jsonc::decode<T>(v);
    } catch (const jsonc::DecodingError& e) {
        treeError = e.what();
    }
    std::optional<T> fromText;
    std::string textError;
    try {
        fromText = jsonc::decodeText<T>(v.dump());
    } catch (const jsonc::DecodingError& e) {
        textError = e.what();
    }
    EXPECT_EQ(textError, treeError);
    EXPECT_EQ(fromText.has_value(), fromTree.has_value());
    if constexpr (std::equality_comparable<T>) {
        if (fromText && fromTree) {
            EXPECT_TRUE(*fromText == *fromTree) << "the document decodes otherwise than the tree";
        }
    }
    return fromTree;
}

inline void collect(const Json& v, const Pointer& at, std::vector<Pointer>& keys, std::vector<Pointer>& leaves)
{
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            keys.push_back(at / it.key());
            collect(it.value(), at / it.key(), keys, leaves);
        }
    } else if (v.is_array()) {
        for (std::size_t i = 0; i < v.size(); ++i)
            collect(v[i], at / i, keys, leaves);
    } else {
        leaves.push_back(at);
    }
}

// Another value of the same JSON type.
inline Json changed(const Json& leaf)
{
    if (leaf.is_string())
        return leaf.get<std::string>() + "x";
    if (leaf.is_boolean())
        return !leaf.get<bool>();
    if (leaf.is_number_integer())
        return leaf.get<std::int64_t>() + 1;
    if (leaf.is_number_float())
        return leaf.get<double>() + 0.25;
    ADD_FAILURE() << "fixture leaf of unexpected type " << leaf.type_name();
    return leaf;
}

template <typename T>
concept Hashable = requires(const T& t)
{
    qHash(t, size_t(0));
};

// Every key of a fixture with every field set must matter: changing any leaf
// gives an unequal value (with another hash where the type hashes), and
// removing any key gives an unequal value or a failure. A key that the
// decoder misspells, or a field that equality or hashing forgets, fails here.
template <typename T>
void expectEveryKeyMatters(const Json& full)
{
    const std::optional<T> original = tryDecode<T>(full);
    ASSERT_TRUE(original.has_value()) << "the full fixture must decode";
    {
        const std::optional<T> again = tryDecode<T>(full);
        ASSERT_TRUE(again.has_value());
        EXPECT_TRUE(*again == *original);
        if constexpr (Hashable<T>) {
            EXPECT_EQ(qHash(*again, 7), qHash(*original, 7));
        }
    }

    std::vector<Pointer> keys;
    std::vector<Pointer> leaves;
    collect(full, Pointer(), keys, leaves);
    ASSERT_FALSE(leaves.empty());

    for (const Pointer& p : leaves) {
        SCOPED_TRACE("changed " + p.to_string());
        Json copy = full;
        copy[p] = changed(copy[p]);
        const std::optional<T> decoded = tryDecode<T>(copy);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_FALSE(*decoded == *original);
        if constexpr (Hashable<T>) {
            EXPECT_NE(qHash(*decoded, 7), qHash(*original, 7));
        }
    }
    for (const Pointer& p : keys) {
        SCOPED_TRACE("removed " + p.to_string());
        Json copy = full;
        copy[p.parent_pointer()].erase(p.back());
        const std::optional<T> decoded = tryDecode<T>(copy);
        if (decoded) {
            EXPECT_FALSE(*decoded == *original);
        }
    }
}

}  // namespace recordchecks
