// Xvfb, the program under test and XTest input, for the end-to-end tests.
#include "x_session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace qzr::e2e {

bool eventually(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

namespace {
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

std::string titleOf(Display* d, Window w) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(d, w, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

unsigned long search(Display* d, Window w, const std::string& title, int depth) {
    if (titleOf(d, w) == title) return w;
    if (depth == 0) return 0;
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    unsigned long found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i) found = search(d, children[i], title, depth - 1);
        if (children) XFree(children);
    }
    return found;
}
} // namespace

XServer::XServer(int width, int height) {
    XSetErrorHandler(ignoreErrors);
    for (int attempt = 0; attempt < 20 && !display_; ++attempt) {
        int number = 100 + (getpid() * 7 + attempt * 13) % 800;
        name_ = ":" + std::to_string(number);
        std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        if (access(lock.c_str(), F_OK) == 0) continue;
        pid_ = fork();
        if (pid_ == 0) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
            execlp("Xvfb", "Xvfb", name_.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        eventually(
            [&] { return (display_ = XOpenDisplay(name_.c_str())) != nullptr || waitpid(pid_, nullptr, WNOHANG) != 0; },
            std::chrono::seconds(10));
        if (!display_) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
}

XServer::~XServer() {
    if (display_) XCloseDisplay(display_);
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

unsigned long XServer::findWindow(const std::string& title, unsigned long under) const {
    return search(display_, under ? under : DefaultRootWindow(display_), title, 4);
}

double XServer::share(int r, int g, int b) const {
    Window root = DefaultRootWindow(display_);
    XWindowAttributes a;
    XGetWindowAttributes(display_, root, &a);
    XImage* img = XGetImage(display_, root, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!img) return 0;
    long same = 0;
    const unsigned long want = (static_cast<unsigned long>(r) << 16) | (g << 8) | b;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if ((XGetPixel(img, x, y) & 0xffffff) == want) ++same;
    XDestroyImage(img);
    return static_cast<double>(same) / (static_cast<double>(a.width) * a.height);
}

double XServer::share(int x0, int y0, int w, int h, const std::function<bool(int, int, int)>& test) const {
    XImage* img = XGetImage(display_, DefaultRootWindow(display_), x0, y0, w, h, AllPlanes, ZPixmap);
    if (!img) return 0;
    long passing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned long p = XGetPixel(img, x, y);
            if (test((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff)) ++passing;
        }
    XDestroyImage(img);
    return static_cast<double>(passing) / (static_cast<double>(w) * h);
}

std::vector<unsigned long> XServer::pixels() const {
    Window root = DefaultRootWindow(display_);
    XWindowAttributes a;
    XGetWindowAttributes(display_, root, &a);
    XImage* img = XGetImage(display_, root, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    std::vector<unsigned long> out;
    if (!img) return out;
    out.reserve(size_t(a.width) * a.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) out.push_back(XGetPixel(img, x, y) & 0xffffff);
    XDestroyImage(img);
    return out;
}

void XServer::save(const std::string& path) const {
    Window root = DefaultRootWindow(display_);
    XWindowAttributes a;
    XGetWindowAttributes(display_, root, &a);
    XImage* img = XGetImage(display_, root, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!img) return;
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << a.width << ' ' << a.height << "\n255\n";
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            unsigned long p = XGetPixel(img, x, y);
            out.put(static_cast<char>((p >> 16) & 0xff))
                .put(static_cast<char>((p >> 8) & 0xff))
                .put(static_cast<char>(p & 0xff));
        }
    XDestroyImage(img);
}

void XServer::pressKey(const char* keysym) {
    KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym));
    XTestFakeKeyEvent(display_, code, True, 0);
    XTestFakeKeyEvent(display_, code, False, 0);
    XFlush(display_);
}

void XServer::move(int x, int y) {
    XTestFakeMotionEvent(display_, 0, x, y, 0);
    XFlush(display_);
}

void XServer::click(int x, int y) {
    move(x, y);
    XTestFakeButtonEvent(display_, 1, True, 0);
    XTestFakeButtonEvent(display_, 1, False, 0);
    XFlush(display_);
}

void XServer::remap(unsigned long window) {
    XUnmapWindow(display_, window);
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XMapWindow(display_, window);
    XSync(display_, False);
}

Process::Process(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& errFile,
                 const std::function<void()>& inChild) {
    pid_ = fork();
    if (pid_ == 0) {
        int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, 2);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        for (const std::string& e : env) {
            if (e.front() == '-') unsetenv(e.c_str() + 1); // "-NAME" removes a variable
            else putenv(const_cast<char*>(e.c_str()));
        }
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        if (inChild) inChild();
        execv(args[0], args.data());
        _exit(127);
    }
}

Process::~Process() {
    if (running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool Process::running() {
    if (status_ != -1 || pid_ <= 0) return false;
    int st = 0;
    if (waitpid(pid_, &st, WNOHANG) == pid_) {
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        return false;
    }
    return true;
}

void Process::signal(int sig) {
    if (running()) kill(pid_, sig);
}

int Process::wait(std::chrono::milliseconds timeout) {
    eventually([&] { return !running(); }, timeout);
    return status_;
}

} // namespace qzr::e2e
