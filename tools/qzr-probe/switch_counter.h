// Context switches of a process and of every thread it starts from now on, counted by the kernel.
#pragma once
#include <sys/types.h>

#include <optional>
#include <vector>

namespace qzr::probe {

// One software counter per thread alive at the start, each inherited by the threads that thread starts, so a
// pool thread that lives a few milliseconds between two looks at /proc is counted too. Needs the right to
// count kernel events of that process (root, or kernel.perf_event_paranoid at 1 or less).
class SwitchCounter {
public:
    explicit SwitchCounter(pid_t pid);
    ~SwitchCounter();
    SwitchCounter(const SwitchCounter&) = delete;
    SwitchCounter& operator=(const SwitchCounter&) = delete;

    // Every switch, voluntary or not, since the start; nothing when the kernel would not count.
    std::optional<long> total() const;

private:
    std::vector<int> fds_;
};

} // namespace qzr::probe
