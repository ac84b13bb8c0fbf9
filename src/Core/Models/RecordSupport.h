#pragma once

// Identities and hashing shared by the service records.

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace models {

// A new random UUID, 36 upper-case characters in groups 8-4-4-4-12.
QString newUuidText();

// 64-bit hash of a text, seeded once per process: stable within one run only,
// so never store or send it.
std::int64_t runStableTextHash(const QString& text);

// Feeds record fields into one running hash, order-sensitive. An absent
// optional hashes apart from every present value; lists hash their length and
// then their elements.
class Hasher {
public:
    explicit Hasher(size_t seed)
        : m_seed(seed)
    { }

    Hasher& add(const QString& s) { return mix(qHash(s, 0)); }
    Hasher& add(bool b) { return mix(b ? 0x2545f4914f6cdd1dULL : 0x9e3779b97f4a7c15ULL); }
    Hasher& add(std::int64_t n) { return mix(static_cast<std::uint64_t>(n)); }
    // Equal doubles hash equally: 0.0 and -0.0 are one value.
    Hasher& add(double d) { return mix(qHash(d == 0.0 ? 0.0 : d, 0)); }

    template <typename T>
    Hasher& add(const std::optional<T>& v)
    {
        if (!v)
            return mix(0x5bd1e9955bd1e995ULL);
        mix(1);
        return add(*v);
    }

    template <typename T>
    Hasher& add(const QList<T>& list)
    {
        mix(static_cast<std::uint64_t>(list.size()));
        for (const T& e : list)
            add(e);
        return *this;
    }

    // Records with their own qHash.
    template <typename T>
    auto add(const T& record) -> decltype(qHash(record, size_t(0)), std::declval<Hasher&>())
    {
        return mix(qHash(record, 0));
    }

    size_t result() const { return m_seed; }

private:
    Hasher& mix(std::uint64_t h)
    {
        // splitmix64 finaliser over the combined value
        std::uint64_t x = m_seed ^ (h + 0x9e3779b97f4a7c15ULL + (m_seed << 6) + (m_seed >> 2));
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
        m_seed = static_cast<size_t>(x ^ (x >> 31));
        return *this;
    }

    size_t m_seed;
};

}  // namespace models
