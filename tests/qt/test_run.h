// One end-to-end test's own folder: its configuration, its runtime folder and the program's standard error.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "x_session.h"

namespace qzr::e2e {

namespace fs = std::filesystem;

// A fresh configuration folder per test, and the program's standard error in a file.
struct TestRun {
    explicit TestRun(const std::string& test) {
        dir = fs::temp_directory_path() / ("qzr-e2e-" + test + "-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::permissions(dir, fs::perms::owner_all); // it is also the runtime folder, which must be private
    }
    ~TestRun() { fs::remove_all(dir); }
    std::vector<std::string> env(const XServer& x) const {
        return {"DISPLAY=" + x.name(), "XDG_CONFIG_HOME=" + dir.string(), "XDG_RUNTIME_DIR=" + dir.string(),
                "-QT_QPA_PLATFORM"};
    }
    std::string err() const { return (dir / "stderr.txt").string(); }
    std::string errText() const {
        std::ifstream in(err());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string settings() const {
        std::ifstream in(dir / "Parvenko.ini");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};

} // namespace qzr::e2e
