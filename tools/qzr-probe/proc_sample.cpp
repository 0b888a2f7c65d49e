// Reads /proc/PID/stat, /proc/PID/status and every /proc/PID/task/*/status.
#include "proc_sample.h"

#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qzr::probe {

namespace {

// The numbers after "Key:" for each of `keys` in a status file, read once; -1 for a key not there (or a file
// gone).
std::vector<long> statusFields(const std::string& path, const std::vector<std::string>& keys) {
    std::vector<long> values(keys.size(), -1);
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        for (size_t k = 0; k < keys.size(); ++k)
            if (line.rfind(keys[k] + ":", 0) == 0) values[k] = std::stol(line.substr(keys[k].size() + 1));
    return values;
}

// What each thread in `last` added since `first` (from zero for a thread that started since), summed.
long growth(const std::map<pid_t, std::pair<long, long>>& first, const std::map<pid_t, std::pair<long, long>>& last,
            long std::pair<long, long>::*which) {
    long sum = 0;
    for (const auto& [tid, counts] : last) {
        const auto before = first.find(tid);
        sum += counts.*which - (before == first.end() ? 0 : before->second.*which);
    }
    return sum;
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
    const std::vector<long> memory = statusFields(dir + "/status", {"VmHWM", "VmRSS"});
    s.peakRssKb = memory[0];
    s.rssKb = memory[1];
    if (DIR* tasks = opendir((dir + "/task").c_str())) {
        while (dirent* e = readdir(tasks)) {
            if (e->d_name[0] == '.') continue;
            const std::vector<long> switches = statusFields(dir + "/task/" + e->d_name + "/status",
                                                            {"voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"});
            if (switches[0] < 0 || switches[1] < 0) continue; // the thread ended while we looked
            s.perThread[pid_t(std::stol(e->d_name))] = {switches[0], switches[1]};
        }
        closedir(tasks);
    }
    return s;
}

void SwitchCount::add(const ProcSample& s) {
    for (const auto& [tid, counts] : s.perThread) last_[tid] = counts;
}

long SwitchCount::voluntary() const { return growth(first_, last_, &std::pair<long, long>::first); }

long SwitchCount::all() const { return voluntary() + growth(first_, last_, &std::pair<long, long>::second); }

} // namespace qzr::probe
