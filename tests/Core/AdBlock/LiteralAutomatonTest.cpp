#include "Core/AdBlock/LiteralAutomaton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>

namespace {

using Found = std::set<std::pair<std::size_t, std::uint32_t>>;  // (end, literal)

Found naive(const std::vector<std::string>& literals, const std::string& text)
{
    Found out;
    for (std::uint32_t id = 0; id < literals.size(); ++id) {
        for (std::size_t at = text.find(literals[id]); at != std::string::npos; at = text.find(literals[id], at + 1))
            out.emplace(at + literals[id].size(), id);
    }
    return out;
}

Found scanned(const LiteralAutomaton& automaton, const std::vector<std::string>& literals, const std::string& text)
{
    // The scan reports ids, in the order occurrences end: the end of each is
    // where the scan stands, which a literal of that length locates.
    Found out;
    std::vector<std::uint32_t> ids;
    automaton.scan(text, [&](std::uint32_t id) {
        ids.push_back(id);
        return true;
    });
    // Rebuild the ends by scanning prefix by prefix.
    std::size_t reported = 0;
    for (std::size_t end = 1; end <= text.size(); ++end) {
        std::size_t count = 0;
        automaton.scan(std::string_view(text).substr(0, end), [&](std::uint32_t) {
            ++count;
            return true;
        });
        for (; reported < count; ++reported)
            out.emplace(end, ids[reported]);
    }
    EXPECT_EQ(reported, ids.size());
    (void)literals;
    return out;
}

std::string randomText(std::mt19937& random, std::size_t length, const char* alphabet)
{
    const std::size_t n = std::char_traits<char>::length(alphabet);
    std::string out;
    for (std::size_t i = 0; i < length; ++i)
        out.push_back(alphabet[random() % n]);
    return out;
}

// A small set is scanned through its whole transition table, a large one
// through its edges; both must find every occurrence a plain search finds,
// overlapping and nested ones included.
TEST(LiteralAutomaton, FindsWhatAPlainSearchFindsInSmallAndLargeSets)
{
    std::mt19937 random(5);
    for (const std::size_t count : {std::size_t{40}, std::size_t{30'000}}) {
        SCOPED_TRACE(count);
        std::set<std::string> distinct;
        while (distinct.size() < count)
            distinct.insert(randomText(random, 1 + random() % (count > 100 ? 14 : 5), "abcd./-"));
        const std::vector<std::string> literals(distinct.begin(), distinct.end());
        LiteralAutomaton automaton;
        automaton.build(literals);
        for (int t = 0; t < 30; ++t) {
            const std::string text = randomText(random, 60, "abcd./-xy\x80");
            ASSERT_EQ(scanned(automaton, literals, text), naive(literals, text)) << text;
        }
    }
    // The scan stops when told to.
    LiteralAutomaton automaton;
    automaton.build({"ab", "b"});
    int calls = 0;
    automaton.scan("abab", [&](std::uint32_t) { return ++calls < 2; });
    EXPECT_EQ(calls, 2);
}

}  // namespace
