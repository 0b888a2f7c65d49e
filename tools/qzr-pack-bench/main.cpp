// qzr-pack-bench: writes question packs of many records (100,000 unless told) into a temporary pack folder and
// times loading them into the bank, the way the game screen's load does, several times over, and the memory it takes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <time.h>

#include "questions/merged_bank.h"

namespace fs = std::filesystem;
using qzr::questions::Bank;
using qzr::questions::QuestionSource;

namespace {

// Records as a spreadsheet writes them: some quoted with commas and doubled quotes, some in Hindi.
std::string record(int i) {
    const std::string n = std::to_string(i), level = std::to_string(1 + i % 15);
    switch (i % 3) {
    case 0: return level + ",Question number " + n + " asks which of these is right?,Alpha,Beta,Gamma,Delta,B\r\n";
    case 1:
        return level + ",\"Question " + n +
               ", with a comma and \"\"quotes\"\", asks what?\",\"One, two\",Three,Four,Five,c\r\n";
    default: return level + ",प्रश्न " + n + ": भारत की राजधानी क्या है?,मुंबई,नई दिल्ली,कोलकाता,चेन्नई,B\r\n";
    }
}

// The records in packs of at most 50,000 (a pack's bound), as bench-0.csv, bench-1.csv...; their bytes in all.
double writePacks(const fs::path& folder, int records) {
    fs::create_directories(folder);
    constexpr int kPerFile = 50'000;
    double bytes = 0;
    for (int first = 0, n = 0; first < records || n == 0; first += kPerFile, ++n) {
        const fs::path file = folder / ("bench-" + std::to_string(n) + ".csv");
        {
            std::ofstream out(file, std::ios::binary);
            out << "\xEF\xBB\xBFlevel,question,a,b,c,d,correct\r\n";
            for (int i = first; i < std::min(records, first + kPerFile); ++i) out << record(i);
        }
        bytes += static_cast<double>(fs::file_size(file));
    }
    return bytes;
}

double cpuMilliseconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Timing {
    double wall, cpu; // milliseconds
};

// The processor time as well as the wall-clock time: on a busy machine the load waits for a processor.
Timing load(const fs::path& folder, int& problems) {
    Bank bank;
    const double cpuStart = cpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    qzr::questions::loadQuestions(bank, QuestionSource::MineOnly, {folder}, [&](const std::string&) { ++problems; });
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(end - start).count(), cpuMilliseconds() - cpuStart};
}

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM"), or -1.
double statusBytes(const char* key) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    double kib = -1;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0 && line[n] == ':') kib = std::atof(line + n + 1);
    std::fclose(f);
    return kib < 0 ? -1 : kib * 1024;
}

// Memory of one load beside the pack's size: what the loaded bank keeps, and the peak while loading (the peak
// is reset first through clear_refs, where the kernel allows it).
void memory(const fs::path& folder, double packBytes) {
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
    const double before = statusBytes("VmRSS");
    Bank bank;
    qzr::questions::loadQuestions(bank, QuestionSource::MineOnly, {folder}, [](const std::string&) {});
    const double held = statusBytes("VmRSS") - before, peak = statusBytes("VmHWM") - before;
    std::printf("memory: held %.1f MiB (%.2f bytes per pack byte), peak %.1f MiB (%.2f bytes per pack byte)\n",
                held / (1 << 20), held / packBytes, peak / (1 << 20), peak / packBytes);
}

} // namespace

int main(int argc, char** argv) {
    const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    std::string pattern = (fs::temp_directory_path() / "qzr-pack-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("qzr-pack-bench: temporary folder");
        return 1;
    }
    const fs::path root = pattern;
    const double bytes = writePacks(root / "questions", records);
    memory(root / "questions", bytes);
    std::vector<double> wall, cpu;
    int problems = 0;
    for (int i = 0; i < runs; ++i) {
        const Timing t = load(root / "questions", problems);
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%d records, %.1f MiB, %d runs, %d problems\n", records, bytes / (1 << 20), runs, problems);
    std::printf("wall clock: best %.1f ms, median %.1f ms\n", wall.front(), wall[wall.size() / 2]);
    std::printf("processor:  best %.1f ms, median %.1f ms\n", cpu.front(), cpu[cpu.size() / 2]);
    fs::remove_all(root);
    return 0;
}
