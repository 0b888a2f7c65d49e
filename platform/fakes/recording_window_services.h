// Window services for tests and the simulator: they keep the cursor count and log every call.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "window_services.h"

namespace qzr {

class RecordingWindowServices : public WindowServices {
public:
    bool windowWithTitleExists(const std::string& title) override {
        calls.push_back("find " + title);
        return titles.count(title) > 0;
    }
    int showCursor(bool show) override {
        cursorCount += show ? 1 : -1;
        ++cursorCalls;
        return cursorCount;
    }
    void makeTopmost() override { calls.push_back("topmost"); }
    std::optional<Size> clientSize(int64_t window) override {
        calls.push_back("client " + std::to_string(window));
        auto it = windows.find(window);
        if (it == windows.end()) return std::nullopt;
        return it->second;
    }
    void embedInto(int64_t parent, Size size) override {
        calls.push_back("embed " + std::to_string(parent) + " " + std::to_string(size.width) + "x" +
                        std::to_string(size.height));
    }
    bool changePassword(const std::string& keyName, int64_t parent) override {
        calls.push_back("password " + keyName + " " + std::to_string(parent));
        return passwordService;
    }

    std::set<std::string> titles;    // foreign top-level windows by title
    std::map<int64_t, Size> windows; // foreign windows by id, with their client size
    bool passwordService = false;
    int cursorCount = 0;
    int cursorCalls = 0;
    std::vector<std::string> calls;
};

} // namespace qzr
