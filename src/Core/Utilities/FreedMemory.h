#pragma once

namespace FreedMemory {

// Keeps the C library's allocator from holding on to what a passing thread
// freed. By default a freed large block raises the size from which blocks
// are mapped on their own (up to 32 MiB) and the size a thread's arena must
// have free at its top before it shrinks (up to 64 MiB); after that the
// player's worker threads take their large buffers from arenas that never
// shrink again, and each player opened and left keeps a few MiB for good.
// Fixed thresholds give large blocks back as soon as they are freed. Call
// once at the start of main(), before any thread.
void holdThresholds();

// Gives the memory freed after a burst of large buffers (subtitle files read
// on worker threads) back to the system. The C library keeps freed blocks in
// its arenas for reuse, and a block freed below one still in use never
// returns by itself: without this the resident set stays at the burst's
// peak. Costs a walk of the heap: call it after a burst, not per buffer. Any
// thread.
void giveBack();

}  // namespace FreedMemory
