// The allocator's settings for a saver that runs all night: it keeps only what it uses.
#include "system/memory_tuning.h"

#include <malloc.h>

namespace qzr::gui {

// Blocks of 64 KiB and more mapped on their own (M_MMAP_THRESHOLD) made no difference that showed, so the
// allocator's own threshold stands.
void tuneMemory() {
    // One heap for all threads: the pool's threads come and go, drawing now and then, and a heap of their own
    // each would hold its own free pages beside the main one's (about 0.2 MB more resident at 1920x1080 after
    // five minutes, and a peak 0.8 MB higher).
    mallopt(M_ARENA_MAX, 1);
}

void giveBackScratchMemory() { malloc_trim(0); }

} // namespace qzr::gui
