#pragma once
// The window's stall: a 10 ms timer on the window's thread whose worst
// lateness is the longest time that thread was busy; and replies handed to
// that thread as the device thread posts them.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <functional>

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

namespace z51::bench {

// Hands `count` replies to the window's thread one event at a time, as the
// device thread posts them (`reply(n)` handles the n-th), and returns once
// the last is handed, the window's events running meanwhile.
inline void PostReplies(std::size_t count, const std::function<void(std::size_t)>& reply) {
    std::size_t posted = 0;
    QEventLoop done;
    std::function<void()> post = [&] {
        reply(posted);
        if (++posted < count) {
            QTimer::singleShot(0, post);
        } else {
            done.quit();
        }
    };
    QTimer::singleShot(0, post);
    done.exec();
}

}  // namespace z51::bench
