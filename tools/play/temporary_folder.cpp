/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it when the
 * object goes.
 */
#include "play/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/files.h"

namespace kelvario {

TemporaryFolder::TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "kelvario-XXXXXX") {
    // Replaces the X characters in place, so m_Path then holds the real name.
    if (!mkdtemp(m_Path.data())) {
        throw std::runtime_error("Cannot make " + m_Path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing out of the destructor.
    std::filesystem::remove_all(m_Path, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, std::string_view bytes) const {
    std::string path = m_Path + "/" + name;
    if (!Files::WriteAtomically(path, bytes)) {
        throw std::runtime_error("Cannot write " + path);
    }
    return path;
}

}  // namespace kelvario
