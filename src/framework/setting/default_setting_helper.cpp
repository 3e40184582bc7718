/*
 * Turns a map of names and texts into the bytes of the older settings file and back, and keeps
 * such a map in memory between Load and Save. Deserialize accepts a file whole or throws, and Load
 * turns that into a false and a kept error text. Setters and removals touch the map alone, so
 * nothing reaches the disk until Save writes the whole file anew.
 */
#include "framework/setting/default_setting_helper.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "framework/base/framework_error.h"
#include "framework/io/binary_reader.h"
#include "framework/io/binary_writer.h"

namespace kelvario {
namespace {

constexpr std::string_view kHeader = "GFS";
constexpr std::uint8_t kVersion = 0;

// A damaged header may hold any byte, and it ends up in the log and in an analytics event.
char Printable(std::uint8_t byte) {
    // One byte gives one character, so the header keeps its length: the bytes 'G', 7, 'S' read as
    // "G?S".
    return byte >= ' ' && byte <= '~' ? static_cast<char>(byte) : '?';
}

}  // namespace

std::string DefaultSettingSerializer::Serialize(const DefaultSetting& settings) {
    BinaryWriter writer;
    writer.WriteBytes(kHeader);
    writer.WriteByte(kVersion);
    writer.Write7BitEncodedInt32(static_cast<int>(settings.size()));
    for (const auto& [name, value] : settings) {
        writer.WriteString(name);
        writer.WriteString(value);
    }
    return writer.Bytes();
}

DefaultSetting DefaultSettingSerializer::Deserialize(std::string_view bytes) {
    BinaryReader reader(bytes);
    std::string header;
    while (header.size() < kHeader.size()) {
        header += Printable(reader.ReadByte());
    }
    if (header != kHeader) {
        throw FrameworkError("Header is invalid, need '{}', current '{}'.", kHeader, header);
    }
    if (const int version = reader.ReadByte(); version != kVersion) {
        throw FrameworkError("Deserialize callback '{0}' is not exist.", version);
    }
    const int count = reader.Read7BitEncodedInt32();
    // A negative count would skip the loop and pass for an empty file, which CheckMigrateData
    // takes for a new user and marks as migrated.
    if (count < 0) {
        throw FrameworkError("The number of entries, {}, is invalid.", count);
    }
    DefaultSetting settings;
    for (int index = 0; index < count; ++index) {
        // Read in a statement of its own, since C++ leaves the order of call arguments open and
        // the name comes before the value in the file.
        const std::string name = reader.ReadString();
        if (!settings.emplace(name, reader.ReadString()).second) {
            throw FrameworkError("The name '{}' stands in the file twice.", name);
        }
    }
    return settings;
}

DefaultSettingHelper::DefaultSettingHelper() : m_FilePath(DataFolder::PathOf(kFileName)) {}

std::vector<std::string> DefaultSettingHelper::GetAllSettingNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : m_Settings) {
        names.push_back(name);
    }
    return names;
}

// A missing file is no failure: it gives true and leaves the map as it is. The map is replaced
// only after a full read, so a damaged file changes no entry.
bool DefaultSettingHelper::Load() {
    try {
        if (const auto bytes = Files::Read(m_FilePath)) {
            m_Settings = DefaultSettingSerializer::Deserialize(*bytes);
        } else if (Files::Exists(m_FilePath)) {
            throw FrameworkError("{} cannot be read.", m_FilePath);
        }
        return true;
    } catch (const std::exception& error) {
        m_LoadError = error.what();
        Log::Error("Load settings failure with exception '{0}'", m_LoadError);
        return false;
    }
}

bool DefaultSettingHelper::Save() {
    if (!Files::IsFolder(DataFolder::Path())) {
        Log::Error("persistent data folder missing");
    }
    if (!Files::WriteAtomically(m_FilePath, DefaultSettingSerializer::Serialize(m_Settings))) {
        Log::Error("Save settings failure with exception '{0}'.", m_FilePath + " cannot be written");
        return false;
    }
    return true;
}

std::optional<std::string> DefaultSettingHelper::GetString(std::string_view name) const {
    const auto found = m_Settings.find(name);
    return found == m_Settings.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace kelvario
