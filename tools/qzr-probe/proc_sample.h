// What /proc says about a running process: CPU time, context switches of all its threads, memory.
#pragma once
#include <sys/types.h>

namespace qzr::probe {

struct ProcSample {
    bool ok = false;
    double cpuSeconds = 0;        // user + system time of the whole process
    long voluntarySwitches = 0;   // summed over the threads alive now
    long involuntarySwitches = 0;
    long peakRssKb = 0;           // VmHWM
    long rssKb = 0;               // VmRSS
    int threads = 0;
};

ProcSample sampleProcess(pid_t pid);

} // namespace qzr::probe
