#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/base/framework_component.h"

namespace kelvario {

// The files of the data folder by relative name. Names may come from a server or from a stored file, so one that would
// lead out of the folder is refused: every operation throws a FrameworkError for it.
class FileSystemComponent final : public FrameworkComponent {
public:
    static std::string PathOf(std::string_view name);

    // Nothing when there is no such file. Throws when it is there and cannot be read.
    static std::optional<std::string> ReadFile(std::string_view name);

    // Replaces the file in one step. Throws, leaving the old one, when it cannot.
    static void WriteFile(std::string_view name, std::string_view bytes);
};

}  // namespace kelvario
