// perf_event_open with PERF_COUNT_SW_CONTEXT_SWITCHES and inherit on each thread of the process.
#include "switch_counter.h"

#include <dirent.h>
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace qzr::probe {

SwitchCounter::SwitchCounter(pid_t pid) {
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof attr);
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_SOFTWARE;
    attr.config = PERF_COUNT_SW_CONTEXT_SWITCHES;
    attr.inherit = 1; // threads started later count into the counter of the thread that started them
    DIR* tasks = opendir(("/proc/" + std::to_string(pid) + "/task").c_str());
    if (!tasks) return;
    bool ok = true;
    while (dirent* e = readdir(tasks)) {
        if (e->d_name[0] == '.') continue;
        const long fd = syscall(SYS_perf_event_open, &attr, pid_t(std::stol(e->d_name)), -1, -1, PERF_FLAG_FD_CLOEXEC);
        if (fd < 0) {
            ok = false;
            break;
        }
        fds_.push_back(int(fd));
    }
    closedir(tasks);
    if (ok) return;
    for (int fd : fds_) close(fd);
    fds_.clear();
}

SwitchCounter::~SwitchCounter() {
    for (int fd : fds_) close(fd);
}

std::optional<long> SwitchCounter::total() const {
    if (fds_.empty()) return std::nullopt;
    long sum = 0;
    for (int fd : fds_) {
        uint64_t count = 0;
        if (read(fd, &count, sizeof count) != sizeof count) return std::nullopt;
        sum += long(count);
    }
    return sum;
}

} // namespace qzr::probe
