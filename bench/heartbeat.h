#pragma once
// The window's stall: a 10 ms timer on the window's thread whose worst
// lateness is the longest time that thread was busy.

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace z51::bench {

class Heartbeat {
public:
    Heartbeat() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            if (last_ >= 0) worst_ = std::max(worst_, static_cast<double>(now - last_) / 1e6 - 10.0);
            last_ = now;
        });
        timer_.setTimerType(Qt::PreciseTimer);
    }
    void Start() {
        worst_ = 0;
        last_ = -1;
        clock_.start();
        timer_.start(10);
    }
    // The worst lateness in milliseconds since Start.
    double Stop() {
        timer_.stop();
        return worst_;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = -1;
    double worst_ = 0;
};

}  // namespace z51::bench
