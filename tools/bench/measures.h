#pragma once

#include <chrono>
#include <vector>

// The instruments of the benchmark: a real clock, the frames it times and the process's peak of memory.
namespace kelvario::Bench {

class Stopwatch {
public:
    Stopwatch() : m_Start(Clock::now()) {}

    double Seconds() const { return std::chrono::duration<double>(Clock::now() - m_Start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_Start;
};

// The real seconds of each frame that ran under it.
class FrameTimes {
public:
    template <class Frame>
    void Run(int count, Frame frame) {
        for (int i = 0; i < count; ++i) {
            Time([&] { frame(i); });
        }
    }
    template <class Frame>
    void Time(Frame frame) {
        const Stopwatch watch;
        frame();
        m_Seconds.push_back(watch.Seconds());
    }

    int Count() const { return static_cast<int>(m_Seconds.size()); }
    double Total() const;
    double Mean() const;
    // The middle one, which a frame held up by another program on the machine does not move.
    double Median() const;

private:
    std::vector<double> m_Seconds;
};

// The middle of some measurements.
double Median(std::vector<double> values);

// The most resident memory this process has had, in mebibytes: the kernel's high-water mark.
double PeakMegabytes();

}  // namespace kelvario::Bench
