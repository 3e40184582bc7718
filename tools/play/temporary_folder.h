#pragma once

#include <string>
#include <string_view>

namespace kelvario {

// A fresh folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return m_Path; }

    // Writes a file below the folder and gives its path.
    std::string Write(const std::string& name, std::string_view bytes) const;

private:
    std::string m_Path;
};

}  // namespace kelvario
