/*
 * Builds an Aho-Corasick matcher over byte strings. It grows a trie tagged with literal ids, then
 * sets failure and dictionary links breadth first. It then flattens the edges, with full 256-entry
 * rows for busy states, and, when small enough, a complete byte-class transition table with each
 * state's output. build() resets every member first, so it can be called again.
 */
#include "Core/AdBlock/LiteralAutomaton.h"

#include <algorithm>
#include <deque>
#include <map>

namespace {
// States with at least this many edges get a full row.
constexpr std::size_t kDenseEdges = 6;
// The largest transition table kept (entries): a megabyte.
constexpr std::size_t kLargestTable = std::size_t{1} << 18;
}  // namespace

void LiteralAutomaton::build(const std::vector<std::string>& literals)
{
    m_states.clear();
    m_edgeChars.clear();
    m_edgeTargets.clear();
    m_dense.clear();
    m_root.fill(0);
    m_class.fill(0);
    m_classCount = 0;
    m_delta.clear();
    m_output.clear();

    // The trie, with ordered edges while it grows.
    std::vector<std::map<unsigned char, std::uint32_t>> edges(1);
    m_states.emplace_back();
    for (std::size_t id = 0; id < literals.size(); ++id) {
        std::uint32_t s = 0;
        for (unsigned char c : literals[id]) {
            auto it = edges[s].find(c);
            if (it == edges[s].end()) {
                const auto next = static_cast<std::uint32_t>(m_states.size());
                m_states.emplace_back();
                edges.emplace_back();
                edges[s].emplace(c, next);
                s = next;
            } else {
                s = it->second;
            }
        }
        // A repeated literal reaches the same state, and the later id overwrites the earlier one:
        // for ["ab", "ab"], state 2 holds id 1.
        m_states[s].literal = static_cast<std::int32_t>(id);
    }

    auto go = [&](std::uint32_t s, unsigned char c) -> std::uint32_t {
        auto it = edges[s].find(c);
        return it == edges[s].end() ? kNone : it->second;
    };

    // Failure and output links, breadth first.
    std::vector<std::uint32_t> order;  // the states, breadth first
    order.reserve(m_states.size());
    std::deque<std::uint32_t> queue;
    for (const auto& [c, next] : edges[0]) {
        m_states[next].fail = 0;
        queue.push_back(next);
    }
    while (!queue.empty()) {
        const std::uint32_t s = queue.front();
        queue.pop_front();
        order.push_back(s);
        for (const auto& [c, next] : edges[s]) {
            // Follows the parent's failure chain until some state has an edge on c or the root is
            // reached.
            std::uint32_t f = m_states[s].fail;
            std::uint32_t target = kNone;
            for (;;) {
                target = go(f, c);
                if (target != kNone || f == 0)
                    break;
                f = m_states[f].fail;
            }
            // No edge found means failure to the root; the guard also keeps a state from failing
            // to itself.
            if (target == kNone || target == next)
                target = 0;
            m_states[next].fail = target;
            // dictLink points to the nearest state along the failure chain that ends a literal.
            // With "he" and "she", the state for "she" fails to "he", which ends a literal, so it
            // becomes the dictLink.
            m_states[next].dictLink = m_states[target].literal >= 0 ? target : m_states[target].dictLink;
            queue.push_back(next);
        }
    }

    // Flat edge arrays.
    for (std::uint32_t s = 0; s < m_states.size(); ++s) {
        m_states[s].edgeBegin = static_cast<std::uint32_t>(m_edgeChars.size());
        for (const auto& [c, next] : edges[s]) {
            m_edgeChars.push_back(c);
            m_edgeTargets.push_back(next);
        }
        m_states[s].edgeEnd = static_cast<std::uint32_t>(m_edgeChars.size());
        // A state with six or more edges gets a row indexed by byte, with kNone where it has no
        // edge.
        if (edges[s].size() >= kDenseEdges) {
            m_states[s].denseRow = static_cast<std::uint32_t>(m_dense.size() / 256);
            m_dense.resize(m_dense.size() + 256, kNone);
            for (const auto& [c, next] : edges[s])
                m_dense[m_states[s].denseRow * 256u + c] = next;
        }
    }
    for (const auto& [c, next] : edges[0])
        m_root[c] = next;

    // The whole table, when small: each state's row is its own edges over
    // the row of its failure state, which breadth-first order has filled.
    std::array<bool, 256> used{};
    for (const std::string& literal : literals)
        for (unsigned char c : literal)
            used[c] = true;
    // Class 0 stands for every byte used in no literal, and each used byte gets its own class.
    // Literals "ab" and "ba" give classes 0, 1 and 2, so the count is 3.
    std::uint32_t classes = 1;
    for (int c = 0; c < 256; ++c)
        if (used[c])
            m_class[c] = static_cast<std::uint8_t>(classes++);
    // The table is skipped when the class numbers cannot fit the 8-bit m_class, or when it would
    // exceed 2^18 entries: 3000 states with 100 classes need 300000. m_classCount then stays 0.
    if (classes > 255 || m_states.size() * classes > kLargestTable)
        return;
    m_classCount = classes;
    m_delta.assign(m_states.size() * classes, 0);
    // In the root row, bytes with no edge stay 0, so they loop back to the root.
    for (const auto& [c, next] : edges[0])
        m_delta[m_class[c]] = next;
    // A failure state is shallower, and breadth-first order has already filled its row, so copying
    // it and then laying the own edges on top gives the full row.
    for (std::uint32_t s : order) {
        std::uint32_t* row = &m_delta[s * classes];
        const std::uint32_t* failRow = &m_delta[m_states[s].fail * classes];
        std::copy(failRow, failRow + classes, row);
        for (const auto& [c, next] : edges[s])
            row[m_class[c]] = next;
    }
    // A state's output is itself when it ends a literal, else its dictLink.
    m_output.resize(m_states.size());
    for (std::uint32_t s = 0; s < m_states.size(); ++s)
        m_output[s] = m_states[s].literal >= 0 ? s : m_states[s].dictLink;
}
