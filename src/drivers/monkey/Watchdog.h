#pragma once
// The random-use test's watch over the window: a thread of its own that ends
// the process when a handler or a line hangs.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace monkey {

inline double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Watches the running handler and the running line: a handler that has not
// returned after the allowed time, or a line (which may type a thousand
// keys, each its own handler) after many times that, ends the process, as
// nothing can go on after a hang.
class Watchdog {
public:
    Watchdog(double seconds, std::uint64_t seed) : seconds_(seconds), seed_(seed), thread_([this] { watch(); }) {}
    ~Watchdog()
    {
        stop_ = true;
        thread_.join();
    }
    void beginLine(long action)
    {
        action_ = action;
        lineStarted_ = now();
        inLine_ = true;
    }
    void endLine() { inLine_ = false; }
    void handler(bool running)
    {
        handlerStarted_ = now();
        inHandler_ = running;
    }

private:
    void watch()
    {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const double t = now();
            const char* what = nullptr;
            if (inHandler_ && t - handlerStarted_ > seconds_)
                what = "a handler";
            else if (inLine_ && t - lineStarted_ > LineFactor * seconds_)
                what = "the line";
            if (what) {
                std::fprintf(stderr, "monkey: seed %llu: action %ld: %s did not return within %.0f s\n",
                             (unsigned long long)seed_, action_.load(), what,
                             what[0] == 'a' ? seconds_ : LineFactor * seconds_);
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }
    static constexpr double LineFactor = 12;
    double seconds_;
    std::uint64_t seed_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> inLine_{false}, inHandler_{false};
    std::atomic<double> lineStarted_{0}, handlerStarted_{0};
    std::atomic<long> action_{0};
    std::thread thread_;
};

} // namespace monkey
