// Reads /proc/PID/stat, /proc/PID/status and every /proc/PID/task/*/status.
#include "proc_sample.h"

#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace qzr::probe {

namespace {

// The number after "Key:" in a status file, or -1.
long statusField(const std::string& path, const std::string& key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    return -1;
}

// utime + stime in seconds; the command name may hold spaces, so fields are counted after its ')'.
double cpuSeconds(pid_t pid, bool& ok) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto close = text.rfind(')');
    if (close == std::string::npos) return ok = false, 0;
    std::istringstream fields(text.substr(close + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip; // state .. cmajflt
    unsigned long long user = 0, system = 0;
    fields >> user >> system;
    ok = bool(fields);
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

} // namespace

ProcSample sampleProcess(pid_t pid) {
    ProcSample s;
    const std::string dir = "/proc/" + std::to_string(pid);
    s.cpuSeconds = cpuSeconds(pid, s.ok);
    if (!s.ok) return s;
    s.peakRssKb = statusField(dir + "/status", "VmHWM");
    s.rssKb = statusField(dir + "/status", "VmRSS");
    if (DIR* tasks = opendir((dir + "/task").c_str())) {
        while (dirent* e = readdir(tasks)) {
            if (e->d_name[0] == '.') continue;
            const std::string status = dir + "/task/" + e->d_name + "/status";
            const long v = statusField(status, "voluntary_ctxt_switches");
            const long n = statusField(status, "nonvoluntary_ctxt_switches");
            if (v < 0 || n < 0) continue; // the thread ended while we looked
            s.perThread[pid_t(std::stol(e->d_name))] = {v, n};
            ++s.threads;
        }
        closedir(tasks);
    }
    return s;
}

void SwitchCount::add(const ProcSample& s) {
    for (const auto& [tid, counts] : s.perThread) last_[tid] = counts;
}

long SwitchCount::voluntary() const {
    long sum = 0;
    for (const auto& [tid, counts] : last_) {
        const auto before = first_.find(tid);
        sum += counts.first - (before == first_.end() ? 0 : before->second.first);
    }
    return sum;
}

long SwitchCount::all() const {
    long sum = voluntary();
    for (const auto& [tid, counts] : last_) {
        const auto before = first_.find(tid);
        sum += counts.second - (before == first_.end() ? 0 : before->second.second);
    }
    return sum;
}

} // namespace qzr::probe
