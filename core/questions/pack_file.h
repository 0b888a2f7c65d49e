// Reading a pack file from disk safely: regular files only, bounded in size, never waiting on a pipe or device.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace qzr::questions {

// Far above any pack a person writes (100,000 questions take about 10 MiB), low enough to keep memory bounded.
inline constexpr size_t kMaxPackBytes = 64u << 20;

struct PackFile {
    std::optional<std::string> text; // the whole file, when it could be read
    std::string problem;             // why not, otherwise
};

PackFile readPackFile(const std::string& path);

} // namespace qzr::questions
