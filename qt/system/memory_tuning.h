// How the program asks the C library's allocator to keep its memory, set once at start.
#pragma once

namespace qzr::gui {

// Called first thing in main, before any thread starts: the settings apply to every heap made after them.
void tuneMemory();

// Called by a pool thread when it has drawn: the drawing's scratch memory goes back to the system rather than
// wait in the heap for the next picture (about 0.4 MB less resident at 1920x1080).
void giveBackScratchMemory();

} // namespace qzr::gui
