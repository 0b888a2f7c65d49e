// How the program asks the C library's allocator to keep its memory, set once at start.
#pragma once

namespace qzr::gui {

// Called first thing in main, before any thread starts: the settings apply to every heap made after them.
void tuneMemory();

} // namespace qzr::gui
