#include "Core/Utilities/FreedMemory.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Blocks stored here escape, so the compiler cannot leave out their malloc
// and free.
void* volatile g_escaped = nullptr;

void* touchedBlock(std::size_t size)
{
    void* block = std::malloc(size);
    std::memset(block, 1, size);
    g_escaped = block;
    return block;
}

// Memory the allocator's arenas hold from the system, in MiB.
double arenasMiB()
{
    return double(mallinfo2().arena) / (1024 * 1024);
}

// What a player's worker thread does: one large buffer, then many smaller
// ones, all freed before the thread ends. Returns the MiB the arenas still
// hold afterwards, a trim included.
double keptAfterAWorkerThread()
{
    const double before = arenasMiB();
    std::thread worker([] {
        std::free(touchedBlock(16 << 20));
        std::vector<void*> blocks;
        for (int i = 0; i < 100; ++i)
            blocks.push_back(touchedBlock(256 << 10));
        for (void* block : blocks)
            std::free(block);
    });
    worker.join();
    FreedMemory::giveBack();
    return arenasMiB() - before;
}

// Each case runs in a process of its own: the thresholds are the
// allocator's for the whole process, and once raised stay raised.
void exitWithKept(bool hold, double atLeast, double below)
{
    if (hold)
        FreedMemory::holdThresholds();
    const double kept = keptAfterAWorkerThread();
    std::fprintf(stderr, "kept %.1f MiB\n", kept);
    ::_exit(kept >= atLeast && kept < below ? 0 : 1);
}

TEST(FreedMemoryTest, AWorkerThreadsFreedBuffersGoBackToTheSystem)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator has no such thresholds";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // As the allocator comes: the freed large block raised both thresholds,
    // and the smaller buffers stay in the thread's arena (about 25 MiB).
    EXPECT_EXIT(exitWithKept(false, 20, 1e9), ::testing::ExitedWithCode(0), "kept");
    // Held: nothing of them is kept.
    EXPECT_EXIT(exitWithKept(true, -1e9, 1), ::testing::ExitedWithCode(0), "kept");
#endif
}

}  // namespace
