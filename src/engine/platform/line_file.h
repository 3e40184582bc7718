#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace spdlog::sinks {
class sink;
}

namespace kelvario {

// A text file that grows by whole lines and never fills the disk: when "name.ext" is full it becomes "name.1.ext",
// and the oldest file goes. A file that cannot be written is reported once and then left alone.
class LineFile {
public:
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{8} << 20;
    static constexpr std::size_t kOlderFiles = 2;

    // With an empty path the lines go nowhere.
    explicit LineFile(const std::string& path, std::size_t maxBytes = kDefaultMaxBytes);

    // The line is with the system when this returns, so a kill does not lose it.
    void Append(std::string_view line);

private:
    std::shared_ptr<spdlog::sinks::sink> m_Sink;
};

}  // namespace kelvario
