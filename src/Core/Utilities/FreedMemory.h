#pragma once

// Gives the memory freed after a burst of large buffers (subtitle files read
// on worker threads) back to the system. The C
// library keeps freed blocks in its arenas for reuse, and a block freed below
// one still in use never returns by itself: without this the resident set
// stays at the burst's peak. Costs a walk of the heap: call it after a burst,
// not per buffer. Any thread.
namespace FreedMemory {
void giveBack();
}  // namespace FreedMemory
