// Reading and replacing the settings file so that nothing but a small regular file is ever read or written.
#pragma once
#include <sys/types.h>

#include <string>

namespace qzr::gui {

// What reading the settings file found.
struct FileRead {
    enum class State { Missing, Read, Refused };
    State state = State::Missing;
    std::string bytes;  // when read
    mode_t mode = 0600; // when read: its permissions, which a rewrite keeps
    std::string why;    // when refused: what the file is, e.g. "is a symbolic link"
};

// Reads `path` when it is a regular file of at most `limit` bytes. A link is not followed, and nothing
// else is opened at all: a named pipe would wait for a writer for ever, a device could stream without end.
FileRead readRegularFile(const std::string& path, off_t limit);

// Writes `bytes` to a new file beside `path` and renames it over `path`: a reader sees the old file or the
// new one, never half of one, and a link at `path` is never written through.
// Returns an empty text, or why the file could not be written.
std::string replaceFile(const std::string& path, const std::string& bytes, mode_t mode);

} // namespace qzr::gui
