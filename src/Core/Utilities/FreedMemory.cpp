#include "Core/Utilities/FreedMemory.h"

// Defines __GLIBC__ when the C library is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreedMemory {

namespace {
// The C library's own starting values; setting them turns off their growth.
constexpr int kMappedFrom = 128 * 1024;
constexpr int kTrimAbove = 128 * 1024;
}  // namespace

void holdThresholds()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_TRIM_THRESHOLD, kTrimAbove);
#endif
}

void giveBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace FreedMemory
