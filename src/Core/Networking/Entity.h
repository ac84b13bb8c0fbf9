/*
 * Decodes the content service's response envelope. Every field is optional, so a missing key
 * leaves that field empty.
 */
#pragma once

#include "Core/Models/JsonCoding.h"

#include <optional>

// The response envelope of the content service.
template <typename T>
struct Entity {
    std::optional<std::int64_t> code;
    std::optional<QString> msg;
    std::optional<T> data;
    std::optional<std::int64_t> timestamp;

    // Each key is read through an ObjectReader rooted at path, and the reader decodes "data" as T.
    static Entity decode(jsonc::Value v, const std::string& path)
    {
        jsonc::ObjectReader r(v, path);
        Entity e;
        e.code = r.optional<std::int64_t>("code");
        e.msg = r.optional<QString>("msg");
        e.data = r.optional<T>("data");
        e.timestamp = r.optional<std::int64_t>("timestamp");
        return e;
    }
};
