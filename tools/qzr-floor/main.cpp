// qzr-floor: the least a Qt full-screen saver can cost: a black window whose small clock repaints twice a second.
#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>

namespace {

class Floor : public QWidget {
public:
    Floor() {
        setAttribute(Qt::WA_OpaquePaintEvent); // every pixel is painted here: Qt need not clear first
        connect(&tick_, &QTimer::timeout, this, [this] { update(clockArea()); });
        tick_.start(500);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), Qt::black);
        p.setPen(Qt::white);
        p.drawText(clockArea(), Qt::AlignCenter, QTime::currentTime().toString("hh:mm:ss"));
    }

private:
    // The clock's own size at the top right, however small the window.
    QRect clockArea() const {
        const QSize text = fontMetrics().size(0, "00:00:00") + QSize(8, 4);
        return {width() - text.width(), 0, text.width(), text.height()};
    }
    QTimer tick_;
};

// Full screen like a saver: frameless, on top, past any window manager, no pointer.
void showFullScreen(Floor& w) {
    w.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    w.setCursor(Qt::BlankCursor);
    w.setGeometry(QGuiApplication::primaryScreen()->geometry());
    w.show();
}

// Qt does not learn a foreign window's size, so Xlib is asked.
QSize sizeOf(WId window) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return {};
    XWindowAttributes a{};
    const bool ok = XGetWindowAttributes(d, window, &a);
    XCloseDisplay(d);
    return ok ? QSize(a.width, a.height) : QSize();
}

// Inside a host window, like a settings program's preview thumbnail.
bool showInside(Floor& w, WId host) {
    const QSize size = sizeOf(host);
    QWindow* parent = QWindow::fromWinId(host);
    if (!parent || size.isEmpty()) return false;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.winId(); // the native window must exist before it is reparented
    w.windowHandle()->setParent(parent);
    w.setGeometry(QRect(QPoint(0, 0), size));
    w.show();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    Floor floor;
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1].compare("/p", Qt::CaseInsensitive) == 0) {
        if (!showInside(floor, WId(args[2].toULongLong()))) return 1;
    } else {
        showFullScreen(floor);
    }
    return app.exec();
}
