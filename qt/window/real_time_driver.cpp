// The real-time driver: the scheduler follows the elapsed time and sleeps between ticks.
#include "window/real_time_driver.h"

#include <algorithm>

namespace qzr::gui {

RealTimeDriver::RealTimeDriver(std::function<void(int64_t)> advanceTo, std::function<std::optional<int64_t>()> nextWake,
                               std::function<void()> afterRun)
    : advanceTo_(std::move(advanceTo)), nextWake_(std::move(nextWake)), afterRun_(std::move(afterRun)) {
    tick_.setTimerType(Qt::PreciseTimer);
    tick_.setSingleShot(true);
    connect(&tick_, &QTimer::timeout, this, [this] { run(); });
}

void RealTimeDriver::start() {
    clock_.start();
    arm();
}

void RealTimeDriver::run(const std::function<void()>& input) {
    advanceTo_(clock_.elapsed());
    if (input) input();
    arm();
    if (afterRun_) afterRun_();
}

void RealTimeDriver::arm() {
    const auto wake = nextWake_();
    if (!wake) {
        tick_.stop();
        return;
    }
    tick_.start(static_cast<int>(std::max<int64_t>(0, *wake - clock_.elapsed())));
}

} // namespace qzr::gui
