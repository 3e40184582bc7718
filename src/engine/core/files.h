#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files by path. Bytes travel in a std::string, and nothing here throws.
namespace kelvario::Files {

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);

// In bytes; 0 when there is no such file.
std::int64_t Size(const std::string& path);
std::optional<std::string> Read(const std::string& path);

// Makes the missing folders, writes a temporary file, syncs it and renames it: the old file or the new one survives a
// crash, never a part of either.
[[nodiscard]] bool WriteAtomically(const std::string& path, std::string_view bytes);

// Replaces `to` in one step, making its missing folders.
[[nodiscard]] bool Rename(const std::string& from, const std::string& to);

// True when the file is gone afterwards.
bool Remove(const std::string& path);
bool MakeFolders(const std::string& path);

// The files below a folder, at any depth, relative to it and sorted.
std::vector<std::string> List(const std::string& folder);

// Whether `path` stays below `folder` once its dots and links are resolved.
bool IsInside(const std::string& path, const std::string& folder);

// The path up to its last '/', without it.
std::string FolderOf(std::string_view path);

// The folder of the running program.
std::string ProgramFolder();

}  // namespace kelvario::Files
