// What /proc says about a running process: CPU time, context switches of all its threads, memory.
#pragma once
#include <sys/types.h>

#include <map>
#include <utility>

namespace qzr::probe {

struct ProcSample {
    bool ok = false;
    double cpuSeconds = 0;                            // user + system time of the whole process
    long peakRssKb = 0;                               // VmHWM
    long rssKb = 0;                                   // VmRSS
    std::map<pid_t, std::pair<long, long>> perThread; // voluntary and involuntary switches by thread id
    int threads() const { return int(perThread.size()); }
};

// Context switches over a span, counted per thread, so a thread that ends within the span (a pool thread that
// expires) keeps what it did up to its last sample, and one that starts counts from zero.
class SwitchCount {
public:
    explicit SwitchCount(const ProcSample& first) : first_(first.perThread), last_(first.perThread) {}
    void add(const ProcSample& s);
    long voluntary() const;
    long all() const;

private:
    std::map<pid_t, std::pair<long, long>> first_, last_;
};

ProcSample sampleProcess(pid_t pid);

} // namespace qzr::probe
