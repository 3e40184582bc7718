/*
 * Works out the sums, means and medians of timed frames and reads the process's peak of memory
 * from the kernel. Asking for a mean or median of nothing is a caller's mistake and throws
 * std::logic_error.
 */
#include "bench/measures.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/numbers.h"

namespace kelvario::Bench {
namespace {

constexpr double kKibibytesPerMebibyte = 1024.0;

}  // namespace

double FrameTimes::Total() const {
    return std::accumulate(m_Seconds.begin(), m_Seconds.end(), 0.0);
}

double FrameTimes::Mean() const {
    if (m_Seconds.empty()) {
        throw std::logic_error("no frame has been timed");
    }
    return Total() / static_cast<double>(m_Seconds.size());
}

double FrameTimes::Median() const {
    return Bench::Median(m_Seconds);
}

// Takes a copy because nth_element reorders it. An even count yields the upper of the two middle
// values: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
    if (values.empty()) {
        throw std::logic_error("nothing has been measured");
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // "VmHWM:     123456 kB"
        constexpr std::string_view kKey = "VmHWM:";
        if (line.starts_with(kKey)) {
            // Cuts out what stands between key and unit, blanks included; 123456 kB becomes
            // 120.5625 mebibytes.
            const std::string_view number = std::string_view(line).substr(kKey.size(), line.find("kB") - kKey.size());
            if (const auto kibibytes = Numbers::Parse<double>(number)) {
                return *kibibytes / kKibibytesPerMebibyte;
            }
        }
    }
    throw std::runtime_error("the peak of memory cannot be read from /proc/self/status");
}

}  // namespace kelvario::Bench
