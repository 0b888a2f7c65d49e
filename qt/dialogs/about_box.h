// The About box as a real Qt window: it shows the core's About form and runs its torch in real time.
#pragma once
#include <array>
#include <map>

#include <QPixmap>
#include <QWidget>

#include "dialogs/desktop.h"
#include "forms/timer.h"
#include "window/real_time_driver.h"
#include "dialogs/about.h"

class QLabel;

namespace qzr::gui {

// Shows the About box, modeless and on its own (it outlives the options dialog); one at a time.
void showAboutBox();

class AboutBox : public QWidget {
public:
    AboutBox();
    ~AboutBox() override;

    About& form() { return form_; }

private:
    void build();
    QWidget* create(Control& c);
    void showTorchFrame(int index);

    LinuxRegistry registry_;
    QtDesktopServices desktop_;
    Scheduler scheduler_;
    About form_;
    double dpi_;
    RealTimeDriver driver_;
    QLabel* torch_ = nullptr;
    std::array<QPixmap, 7> torchFrames_;
    std::map<const Control*, QWidget*> widgets_;
};

} // namespace qzr::gui
