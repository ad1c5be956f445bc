#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace ui {

// A repeating timer that ticks from the event loop while it is enabled with an interval
// above 0; interval 0 stops it.
class Timer {
public:
    Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void setEnabled(bool enabled);
    void setInterval(int milliseconds);
    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }
    bool isTicking() const;
    void onTick(std::function<void()> handler);

private:
    void apply();

    std::unique_ptr<QTimer> timer_;
    bool enabled_ = true;
    int interval_ = 0;
    std::function<void()> tickHandler_;
};

}  // namespace ui
