#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Finds, in one pass over a text, every occurrence of any of a set of byte
// strings (an Aho-Corasick automaton). Built once, then read-only: scanning
// from several threads at once is safe.
class LiteralAutomaton {
public:
    // Replaces the set. Literal i is reported as id i; literals must be
    // distinct and non-empty.
    void build(const std::vector<std::string>& literals);

    // Calls onMatch(id) for each literal occurrence, in the order the
    // occurrences end in `text`; a literal found twice is reported twice.
    // The scan stops when onMatch returns false. UTF-16 text is read as
    // lower-case ASCII bytes, every other character as the byte 0x80.
    template <typename F>
    void scan(std::string_view text, F&& onMatch) const
    {
        scanBytes(text, std::forward<F>(onMatch));
    }
    template <typename F>
    void scan(std::u16string_view text, F&& onMatch) const
    {
        scanBytes(text, std::forward<F>(onMatch));
    }

    std::size_t stateCount() const { return m_states.size(); }

private:
    static unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }
    static unsigned char byteOf(char16_t u)
    {
        return u < 0x80 ? static_cast<unsigned char>((u >= 'A' && u <= 'Z') ? u + 32 : u) : 0x80;
    }

    template <typename Text, typename F>
    void scanBytes(Text text, F&& onMatch) const
    {
        if (m_states.empty())
            return;
        if (!m_delta.empty()) {
            // A small set: one table step per byte.
            std::uint32_t s = 0;
            for (const auto ch : text) {
                s = m_delta[s * m_classCount + m_class[byteOf(ch)]];
                std::uint32_t o = m_output[s];
                while (o != 0) {
                    if (!onMatch(static_cast<std::uint32_t>(m_states[o].literal)))
                        return;
                    o = m_states[o].dictLink;
                }
            }
            return;
        }
        std::uint32_t s = 0;
        for (const auto ch : text) {
            const unsigned char c = byteOf(ch);
            for (;;) {
                if (s == 0) {
                    s = m_root[c];
                    break;
                }
                const std::uint32_t next = step(s, c);
                if (next != kNone) {
                    s = next;
                    break;
                }
                s = m_states[s].fail;
            }
            std::uint32_t o = m_states[s].literal >= 0 ? s : m_states[s].dictLink;
            while (o != 0) {
                if (!onMatch(static_cast<std::uint32_t>(m_states[o].literal)))
                    return;
                o = m_states[o].dictLink;
            }
        }
    }

    static constexpr std::uint32_t kNone = 0xffffffffu;

    struct State {
        std::uint32_t edgeBegin = 0;
        std::uint32_t edgeEnd = 0;
        std::uint32_t fail = 0;
        // The nearest state on the failure chain that ends a literal; 0: none.
        std::uint32_t dictLink = 0;
        std::int32_t literal = -1;
        std::uint32_t denseRow = kNone;  // row in m_dense for states with many edges
    };

    std::uint32_t step(std::uint32_t s, unsigned char c) const
    {
        const State& st = m_states[s];
        if (st.denseRow != kNone)
            return m_dense[st.denseRow * 256u + c];
        for (std::uint32_t e = st.edgeBegin; e < st.edgeEnd; ++e) {
            if (m_edgeChars[e] == c)
                return m_edgeTargets[e];
            if (m_edgeChars[e] > c)
                break;
        }
        return kNone;
    }

    std::vector<State> m_states;
    std::vector<unsigned char> m_edgeChars;  // sorted per state
    std::vector<std::uint32_t> m_edgeTargets;
    std::array<std::uint32_t, 256> m_root{};  // 0: stay at the root
    // Full rows for the few states with many edges (those near the root),
    // where a search through the edges would cost most.
    std::vector<std::uint32_t> m_dense;

    // For a small set, the whole transition table over classes of bytes
    // (bytes no literal holds share one class), and per state the first
    // state on its output chain (0: none). Empty for a large set, whose table
    // would not stay in the processor's caches.
    std::array<std::uint8_t, 256> m_class{};
    std::uint32_t m_classCount = 0;
    std::vector<std::uint32_t> m_delta;
    std::vector<std::uint32_t> m_output;
};
