// X11 implementation: window queries on a private Xlib connection, Qt for the game window itself.
#include "system/x11_window_services.h"

#include <cstdlib>
#include <utility>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "saver/hack_options.h"

namespace qzr::gui {

namespace {
// A window id that names nothing must not end the program: X errors are caught and counted.
int trappedErrors = 0;
int trapError(Display*, XErrorEvent*) {
    ++trappedErrors;
    return 0;
}

std::string nameOf(Display* d, Window w) {
    XTextProperty prop;
    std::string name;
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    if (XGetTextProperty(d, w, &prop, netName) && prop.value) {
        name.assign(reinterpret_cast<char*>(prop.value), prop.nitems);
        XFree(prop.value);
        return name;
    }
    char* raw = nullptr;
    if (XFetchName(d, w, &raw) && raw) {
        name = raw;
        XFree(raw);
    }
    return name;
}
} // namespace

X11WindowServices::Connection X11WindowServices::openConnection() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return {};
    return Connection(d, [](Display* open) { XCloseDisplay(open); });
}

X11WindowServices::X11WindowServices(Connection connection)
    : connection_(connection ? std::move(connection) : openConnection()) {
    XSetErrorHandler(trapError);
}

X11WindowServices::~X11WindowServices() { delete notifier_; }

bool X11WindowServices::windowWithTitleExists(const std::string& title) {
    if (!display()) return false;
    Window root = DefaultRootWindow(display()), rootOut, parentOut;
    Window* children = nullptr;
    unsigned int count = 0;
    bool found = false;
    if (XQueryTree(display(), root, &rootOut, &parentOut, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) found = nameOf(display(), children[i]) == title;
        if (children) XFree(children);
    }
    return found;
}

int X11WindowServices::showCursor(bool show) {
    cursorCount_ += show ? 1 : -1;
    applyCursor();
    return cursorCount_;
}

void X11WindowServices::pointerOver(bool cross) {
    if (cross == cross_) return;
    cross_ = cross;
    applyCursor();
}

void X11WindowServices::applyCursor() {
    if (!window_ || passive_) return;
    if (cursorCount_ < 0) window_->setCursor(Qt::BlankCursor);
    else window_->setCursor(cross_ ? Qt::CrossCursor : Qt::ArrowCursor);
}

void X11WindowServices::makeTopmost() {
    if (!window_ || passive_) return;
    const Qt::WindowFlags topmost = Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint;
    if ((window_->windowFlags() & topmost) == topmost) {
        window_->raise();
        return;
    }
    const bool wasVisible = window_->isVisible(); // new flags hide a shown window
    window_->setWindowFlags(window_->windowFlags() | topmost);
    if (wasVisible) window_->show();
}

std::optional<Size> X11WindowServices::clientSize(int64_t window) {
    if (!display() || window <= 0) return std::nullopt;
    XSync(display(), False);
    int before = trappedErrors;
    XWindowAttributes attrs;
    Status ok = XGetWindowAttributes(display(), static_cast<Window>(window), &attrs);
    XSync(display(), False);
    if (!ok || trappedErrors != before) return std::nullopt;
    return Size{attrs.width, attrs.height};
}

void X11WindowServices::embedInto(int64_t parent, Size size) {
    if (!window_) return;
    // Watch the parent before our window appears in it: whoever sees us there may destroy it at once.
    watchParent(static_cast<unsigned long>(parent));
    // Inside a host's window, as in a daemon's, the window is not ours to raise nor the pointer ours to hide or
    // shape: it is the plain arrow of any window, and the hidden one of the load work is dropped before the
    // native window exists to take it (each new shape is a cursor theme looked up and a request to the X server).
    passive_ = true;
    window_->unsetCursor();
    window_->setWindowFlags(Qt::FramelessWindowHint);
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->winId(); // the native window must exist before it is reparented
    if (QWindow* foreign = QWindow::fromWinId(static_cast<WId>(parent))) window_->windowHandle()->setParent(foreign);
    window_->setGeometry(0, 0, size.width, size.height);
    window_->show();
}

void X11WindowServices::watchParent(unsigned long parent) {
    if (!display()) return;
    parent_ = parent;
    XSelectInput(display(), parent, StructureNotifyMask);
    XSync(display(), False); // the selection is in force when this returns
    // A parent destroyed before the selection took hold sends no notice: look once more, now that one would come.
    if (!clientSize(static_cast<int64_t>(parent))) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this] {
                if (onParentDestroyed) onParentDestroyed();
            },
            Qt::QueuedConnection);
        return;
    }
    notifier_ = new QSocketNotifier(ConnectionNumber(display()), QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, [this] {
        while (XPending(display())) {
            XEvent e;
            XNextEvent(display(), &e);
            if (e.type == DestroyNotify && e.xdestroywindow.window == parent_ && onParentDestroyed) onParentDestroyed();
        }
    });
}

unsigned long X11WindowServices::daemonWindow() {
    if (!display()) return 0;
    if (const char* env = std::getenv("XSCREENSAVER_WINDOW")) {
        if (auto id = saver::parseWindowId(env)) return *id;
    }
    const Window root = DefaultRootWindow(display());
    // Daemons and some desktops draw on a window that stands in for the root and mark it __SWM_VROOT.
    const Atom vroot = XInternAtom(display(), "__SWM_VROOT", False);
    Window rootOut, parentOut, *children = nullptr;
    unsigned int count = 0;
    Window found = root;
    if (XQueryTree(display(), root, &rootOut, &parentOut, &children, &count)) {
        for (unsigned int i = 0; i < count && found == root; ++i) {
            Atom type;
            int format;
            unsigned long items, after;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(display(), children[i], vroot, 0, 1, False, XA_WINDOW, &type, &format, &items,
                                   &after, &data) == Success &&
                data) {
                if (type == XA_WINDOW && items == 1) found = *reinterpret_cast<Window*>(data);
                XFree(data);
            }
        }
        if (children) XFree(children);
    }
    return found;
}

// X11 screen lockers keep their own passwords; there is no dialog to call.
bool X11WindowServices::changePassword(const std::string&, int64_t) { return false; }

} // namespace qzr::gui
