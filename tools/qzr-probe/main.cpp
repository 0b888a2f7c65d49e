// qzr-probe: starts a program on the current X display and measures what it costs and what it draws.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "proc_sample.h"
#include "screen_watch.h"
#include "switch_counter.h"

namespace {

using namespace qzr::probe;

constexpr const char* kUsage =
    "usage: qzr-probe [--from S] [--to S] [--embed WxH] [--rects FILE] -- PROGRAM [ARG]...\n"
    "Runs PROGRAM on $DISPLAY and prints one line of figures measured from S to S seconds after its start.\n"
    "--embed makes a host window of that size first; an ARG '{window}' becomes its decimal id.\n"
    "--rects writes every damaged rectangle measured to FILE: seconds x y width height.\n";

struct Options {
    double from = 10, to = 60;
    int embedWidth = 0, embedHeight = 0;
    std::string rects;
    std::vector<std::string> program;
};

bool parse(int argc, char** argv, Options& o) {
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        if (a == "--from") o.from = std::atof(argv[++i]);
        else if (a == "--to") o.to = std::atof(argv[++i]);
        else if (a == "--rects") o.rects = argv[++i];
        else if (a == "--embed") {
            if (std::sscanf(argv[++i], "%dx%d", &o.embedWidth, &o.embedHeight) != 2) return false;
        } else return false;
    }
    for (++i; i < argc; ++i) o.program.push_back(argv[i]);
    return !o.program.empty() && o.from >= 0 && o.to > o.from;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Window makeHost(Display* d, int width, int height) {
    Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 10, 10, width, height, 0, 0, 0);
    XStoreName(d, w, "qzr-probe host");
    XMapWindow(d, w);
    XSync(d, False);
    return w;
}

pid_t launch(std::vector<std::string> program, Window host) {
    for (auto& a : program)
        if (a == "{window}") a = std::to_string(host);
    std::vector<char*> argv;
    for (auto& a : program) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv.data());
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

// Handles X events until `until` seconds after the start; false as soon as the program has ended.
bool waitFor(Display* d, ScreenWatch& watch, pid_t pid, std::chrono::steady_clock::time_point start, double until) {
    for (double now = secondsSince(start); now < until; now = secondsSince(start)) {
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        if (!XPending(d)) poll(&fd, 1, int((until - now) * 1000) + 1);
        watch.drain(secondsSince(start));
        if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
    }
    return true;
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(20000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

double ms(const std::optional<double>& s) { return s ? *s * 1000 : -1; }

// Switches: the kernel's count of every thread's when it would count them, else what /proc showed of the
// threads alive at some look (one a second); voluntary ones (sleeps) always from /proc.
void report(const ScreenWatch& w, const ProcSample& a, const ProcSample& b, const SwitchCount& switches,
            std::optional<long> counted, double seconds) {
    std::printf("map_ms=%.1f frame_ms=%.1f cpu_pct=%.4f switches_s=%.3f voluntary_s=%.3f hwm_kb=%ld rss_kb=%ld "
                "damaged_px_s=%.0f changed_px_s=%.0f threads=%d switches_from=%s\n",
                ms(w.firstMap), ms(w.firstFrame), 100 * (b.cpuSeconds - a.cpuSeconds) / seconds,
                double(counted.value_or(switches.all())) / seconds, double(switches.voluntary()) / seconds, b.peakRssKb,
                b.rssKb, w.damagedPixels / seconds, w.changedPixels / seconds, b.threads(),
                counted ? "kernel" : "proc");
}

// Runs the program and measures it from `from` to `to`; the exit code of qzr-probe.
int measure(Display* d, const Options& o) {
    ScreenWatch watch(d);
    if (!watch.ok()) return std::fputs("qzr-probe: the X server has no DAMAGE extension\n", stderr), 1;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> log(o.rects.empty() ? nullptr : std::fopen(o.rects.c_str(), "w"),
                                                        std::fclose);
    watch.rectLog = log.get();
    Window host = 0;
    if (o.embedWidth > 0) {
        host = makeHost(d, o.embedWidth, o.embedHeight);
        watch.watchMapsUnder(host);
    }
    watch.drain(0); // the host's own map and background, and the damage's first report, are not the program's
    watch.firstMap.reset();
    watch.firstFrame.reset();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = launch(o.program, host);
    if (pid < 0 || !waitFor(d, watch, pid, start, o.from))
        return std::fputs("qzr-probe: the program ended before the measurement\n", stderr), 1;
    XSync(d, False);
    watch.drain(secondsSince(start));
    watch.startCounting();
    const ProcSample first = sampleProcess(pid);
    SwitchCount switches(first);
    const SwitchCounter counter(pid);
    const double measureStart = secondsSince(start);
    bool alive = true;
    for (double next = o.from + 1; alive && next <= o.to + 1e-9; next += 1) {
        alive = waitFor(d, watch, pid, start, next);
        XSync(d, False);
        watch.drain(secondsSince(start));
        watch.compare();
        switches.add(sampleProcess(pid));
    }
    const std::optional<long> counted = counter.total();
    const ProcSample last = sampleProcess(pid);
    switches.add(last);
    const double seconds = secondsSince(start) - measureStart;
    if (!alive || !last.ok) return std::fputs("qzr-probe: the program ended during the measurement\n", stderr), 1;
    stop(pid);
    report(watch, first, last, switches, counted, seconds);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return std::fputs(kUsage, stderr), 2;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return std::fputs("qzr-probe: cannot open the display\n", stderr), 1;
    fcntl(ConnectionNumber(d), F_SETFD, FD_CLOEXEC);
    const int code = measure(d, o);
    XCloseDisplay(d);
    return code;
}
