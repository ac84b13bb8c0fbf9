#pragma once

// Gives the memory freed after a burst of large buffers (subtitle files read
// on worker threads, a screen's player taken down) back to the system. The C
// library keeps freed blocks in its arenas for reuse, and a block freed below
// one still in use never returns by itself: without this the resident set
// stays at the burst's peak. Costs a walk of the heap: call it after a burst,
// not per buffer. Any thread.
namespace FreedMemory {
void giveBack();

// Sets the C library's allocator up for a program whose threads come and go
// with large buffers (the player's decoder and output threads, the subtitle
// probes): at most kArenas arenas shared by all threads, and fixed limits
// instead of the ones it raises after the first large blocks: blocks of
// kLargeBlock and over are mapped on their own and given back when freed,
// and a thread's arena gives back what lies free at its top beyond
// kTrimAbove (the trim above cannot reach there). Left as they are, each
// trip to the player left arenas holding the pages of its frames. Call once,
// at the start, before other threads run.
void setUpAllocator();
constexpr int kArenas = 4;
constexpr int kLargeBlock = 512 * 1024;
constexpr int kTrimAbove = 1024 * 1024;
}  // namespace FreedMemory
