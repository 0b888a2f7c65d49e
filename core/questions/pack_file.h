// Reading a pack file from disk safely: regular files only, bounded in size, never waiting on a pipe or device.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace qzr::questions {

struct PackFile {
    std::optional<std::string> text; // the whole file, when it could be read
    std::string problem;             // why not, otherwise
    bool tooLarge = false;           // the reason is the size
};

// The file, unless it is larger than `limit` bytes (then nothing past the limit is read).
PackFile readPackFile(const std::string& path, size_t limit);

} // namespace qzr::questions
