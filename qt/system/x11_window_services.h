// Window, cursor and screen-saver services on an X11 desktop.
#pragma once
#include <functional>
#include <memory>

#include <QPointer>
#include <QWidget>

#include "window_services.h"

class QSocketNotifier;
typedef struct _XDisplay Display;

namespace qzr::gui {

class X11WindowServices : public WindowServices {
public:
    // One X connection of our own, beside Qt's, shared by the services of every monitor; null when there is no
    // X server to open.
    using Connection = std::shared_ptr<Display>;
    static Connection openConnection();

    // Without a connection the services open their own.
    explicit X11WindowServices(Connection connection = {});
    ~X11WindowServices() override;

    // The game window the services act on; set before the load work runs.
    void setWindow(QWidget* window) {
        window_ = window;
        applyCursor();
    }
    // A daemon's hack: the daemon owns the screen, the pointer and the keyboard, so the window is neither raised
    // nor given a pointer shape of ours.
    void setPassive() { passive_ = true; }
    // The X server's own id of a window the world names for us: $XSCREENSAVER_WINDOW, else the virtual root
    // that screen-saver daemons mark, else the root window.
    unsigned long daemonWindow();
    // Called when the foreign window that holds the preview is destroyed.
    std::function<void()> onParentDestroyed;

    bool windowWithTitleExists(const std::string& title) override;
    int showCursor(bool show) override;
    void makeTopmost() override;
    std::optional<Size> clientSize(int64_t window) override;
    void embedInto(int64_t parent, Size size) override;
    bool changePassword(const std::string& keyName, int64_t parent) override;

    // The pointer shape over a control: a cross where the control asks for it, while the cursor is shown.
    void pointerOver(bool cross);

private:
    void applyCursor();
    void watchParent(unsigned long parent);

    Display* display() const { return connection_.get(); }

    Connection connection_; // for queries and for watching the preview's parent
    QPointer<QWidget> window_;
    QSocketNotifier* notifier_ = nullptr;
    unsigned long parent_ = 0;
    int cursorCount_ = 0;
    bool cross_ = false;
    bool passive_ = false;
};

} // namespace qzr::gui
