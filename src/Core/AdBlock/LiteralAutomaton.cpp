#include "Core/AdBlock/LiteralAutomaton.h"

#include <deque>
#include <map>

namespace {
// States with at least this many edges get a full row.
constexpr std::size_t kDenseEdges = 6;
}  // namespace

void LiteralAutomaton::build(const std::vector<std::string>& literals)
{
    m_states.clear();
    m_edgeChars.clear();
    m_edgeTargets.clear();
    m_dense.clear();
    m_root.fill(0);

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
        m_states[s].literal = static_cast<std::int32_t>(id);
    }

    auto go = [&](std::uint32_t s, unsigned char c) -> std::uint32_t {
        auto it = edges[s].find(c);
        return it == edges[s].end() ? kNone : it->second;
    };

    // Failure and output links, breadth first.
    std::deque<std::uint32_t> queue;
    for (const auto& [c, next] : edges[0]) {
        m_states[next].fail = 0;
        queue.push_back(next);
    }
    while (!queue.empty()) {
        const std::uint32_t s = queue.front();
        queue.pop_front();
        for (const auto& [c, next] : edges[s]) {
            std::uint32_t f = m_states[s].fail;
            std::uint32_t target = kNone;
            for (;;) {
                target = go(f, c);
                if (target != kNone || f == 0)
                    break;
                f = m_states[f].fail;
            }
            if (target == kNone || target == next)
                target = 0;
            m_states[next].fail = target;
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
        if (edges[s].size() >= kDenseEdges) {
            m_states[s].denseRow = static_cast<std::uint32_t>(m_dense.size() / 256);
            m_dense.resize(m_dense.size() + 256, kNone);
            for (const auto& [c, next] : edges[s])
                m_dense[m_states[s].denseRow * 256u + c] = next;
        }
    }
    for (const auto& [c, next] : edges[0])
        m_root[c] = next;
}
