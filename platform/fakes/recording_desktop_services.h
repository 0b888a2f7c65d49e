// Desktop services for tests: a made-up file system and PATH, and a log of every address opened and program started.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "desktop_services.h"

namespace qzr {

class RecordingDesktopServices : public DesktopServices {
public:
    bool openAddress(const std::string& address) override {
        opened.push_back(address);
        return canOpen;
    }
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments) override {
        std::string line = program;
        for (const auto& a : arguments) line += " [" + a + "]";
        started.push_back(line);
        return startable.count(program) > 0;
    }
    bool fileExists(const std::string& path) override { return files.count(path) > 0; }
    std::optional<std::string> findOnPath(const std::string& program) override {
        auto it = path.find(program);
        if (it == path.end()) return std::nullopt;
        return it->second;
    }

    bool canOpen = true;
    std::set<std::string> files;
    std::map<std::string, std::string> path; // program name -> full path found on the PATH
    std::set<std::string> startable;         // programs (as passed) that start
    std::vector<std::string> opened;
    std::vector<std::string> started; // "program [arg] [arg]"
};

} // namespace qzr
