// A private X server for end-to-end tests: starts Xvfb, runs the program in it, looks at and pokes its windows.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

typedef struct _XDisplay Display;

namespace qzr::e2e {

// One Xvfb server, alive for the life of the object.
class XServer {
public:
    XServer(int width, int height);
    ~XServer();
    bool ok() const { return display_ != nullptr; }
    Display* display() const { return display_; }
    const std::string& name() const { return name_; }

    // A top-level or child window by title, 0 when there is none.
    unsigned long findWindow(const std::string& title, unsigned long under = 0) const;
    // Fraction of the screen's pixels that have exactly this colour.
    double share(int r, int g, int b) const;
    // Fraction of the pixels of a rectangle whose colour passes `test`.
    double share(int x, int y, int w, int h, const std::function<bool(int r, int g, int b)>& test) const;
    // The whole screen, one 0xRRGGBB value a pixel, row after row.
    std::vector<unsigned long> pixels() const;
    void pressKey(const char* keysym);
    void click(int x, int y);
    void move(int x, int y);
    // Unmaps a window and maps it again: the server forgets what it showed, and its owner draws it anew.
    void remap(unsigned long window);
    // Saves the screen as a binary PPM (for looking at a failure).
    void save(const std::string& path) const;

private:
    pid_t pid_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};

// A program started with an environment of our choosing.
class Process {
public:
    // `inChild` runs in the new process just before the program replaces it.
    Process(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& errFile,
            const std::function<void()>& inChild = {});
    ~Process();
    // The exit status once the process has ended within `timeout`; -1 when it still runs.
    int wait(std::chrono::milliseconds timeout);
    bool running();
    // Sends a signal (SIGTERM, as a screen-saver daemon ends its hacks).
    void signal(int sig);

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// Polls `done` every 20 ms until it holds or `timeout` passes.
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds timeout);

} // namespace qzr::e2e
