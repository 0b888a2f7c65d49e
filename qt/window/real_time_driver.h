// Drives a core scheduler in real time: one precise timer armed for the next wake, no polling.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace qzr::gui {

class RealTimeDriver : public QObject {
public:
    // `advanceTo` runs every tick due up to a time; `nextWake` says when to come back, if ever: the next due tick,
    // or a later one when the ticks before it change nothing (they run then, in order, on the way). `afterRun`,
    // if given, follows every run: the place to show what it changed.
    RealTimeDriver(std::function<void(int64_t)> advanceTo, std::function<std::optional<int64_t>()> nextWake,
                   std::function<void()> afterRun = {});

    // Real time starts now, as time 0 of the scheduler.
    void start();
    // Brings the scheduler to the real time, runs `input` (a person's action at this moment), then arms the
    // timer for the next wake; with nothing due it stays quiet until the next input.
    void run(const std::function<void()>& input = {});
    void stop() { tick_.stop(); }

private:
    void arm();

    std::function<void(int64_t)> advanceTo_;
    std::function<std::optional<int64_t>()> nextWake_;
    std::function<void()> afterRun_;
    QElapsedTimer clock_;
    QTimer tick_;
};

} // namespace qzr::gui
