/*
 * Turns a source folder into an output folder and makes again only what changed. Steps read
 * sources and claim outputs, either written at once by Write or queued by AddJob under a
 * fingerprint of their inputs. Finish runs the queue on several threads, then drops what no step
 * claimed and saves the fingerprints for the next run. Errors gather in m_Errors, and while there
 * are any, nothing stale is deleted.
 */
#include "content_build.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace kelvario {
namespace {

namespace fs = std::filesystem;

// Also marks a folder as this compiler's own. The leading dot keeps it out of ListFiles, and so
// out of the stale outputs.
constexpr const char* kFingerprintFile = ".fingerprints";

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> ListFiles(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    // HasSource searches the sources by halves, which works only on a sorted list.
    std::ranges::sort(files);
    return files;
}

}  // namespace

ContentBuild::ContentBuild(std::string sourceRoot, std::string outputRoot)
    : m_SourceRoot(std::move(sourceRoot)), m_OutputRoot(std::move(outputRoot)) {
    if (!fs::is_directory(m_SourceRoot)) {
        throw std::runtime_error(fmt::format("{} is not a folder", m_SourceRoot));
    }
    fs::create_directories(m_OutputRoot);
    // Stale outputs get deleted, so a mistyped folder full of other files must never be taken for ours.
    if (!fs::exists(fs::path(m_OutputRoot) / kFingerprintFile) && !ListFiles(m_OutputRoot).empty()) {
        throw std::runtime_error(fmt::format("{} holds files that this compiler did not write", m_OutputRoot));
    }
    m_Sources = ListFiles(m_SourceRoot);
    LoadFingerprints();
    // Written even when empty, so the folder is marked before its first output. Otherwise a first
    // run that broke off would leave files that the check above refuses.
    SaveFingerprints();
}

std::vector<std::string> ContentBuild::Sources(std::string_view folder, std::string_view suffix) const {
    std::string prefix(folder);
    // The slash stops a folder from matching its longer namesakes: "Res/Pic" must not find
    // "Res/Pics/a.xml".
    if (!prefix.empty() && !prefix.ends_with('/')) {
        prefix += '/';
    }
    std::vector<std::string> found;
    std::ranges::copy_if(m_Sources, std::back_inserter(found),
                         [&](const std::string& path) { return path.starts_with(prefix) && path.ends_with(suffix); });
    return found;
}

bool ContentBuild::HasSource(std::string_view path) const {
    return std::binary_search(m_Sources.begin(), m_Sources.end(), path);
}

std::string ContentBuild::Read(std::string_view path) const {
    std::optional<std::string> bytes = ReadFile(SourcePath(path));
    if (!bytes) {
        throw ContentError(path, 1, "cannot be read");
    }
    return std::move(*bytes);
}

std::string ContentBuild::SourcePath(std::string_view path) const {
    return (fs::path(m_SourceRoot) / path).string();
}

void ContentBuild::Write(const std::string& path, std::string_view bytes) {
    if (Claim(path)) {
        // An output written directly has no fingerprint. One left from a time when a job made it
        // could wrongly let a later job be skipped.
        m_Fingerprints.erase(path);
        Store(path, bytes);
    }
}

std::vector<std::string> ContentBuild::Outputs(std::string_view suffix) const {
    std::vector<std::string> found;
    std::ranges::copy_if(m_Outputs, std::back_inserter(found),
                         [&](const std::string& path) { return path.ends_with(suffix); });
    return found;
}

// Queues the output unless its fingerprint is unchanged and the file still exists. The inputs must
// cover everything that make depends on, since a change outside them goes unnoticed. A skipped
// output is still claimed, which keeps it from being removed as stale.
void ContentBuild::AddJob(std::string path, std::string_view inputs, std::function<std::string()> make) {
    if (!Claim(path)) {
        return;
    }
    std::string fingerprint = fmt::format("{:016x}", std::hash<std::string_view>{}(inputs));
    const auto known = m_Fingerprints.find(path);
    if (known != m_Fingerprints.end() && known->second == fingerprint && fs::exists(fs::path(m_OutputRoot) / path)) {
        return;
    }
    // Forgotten until the job succeeds, so a failed one is tried again next time.
    m_Fingerprints.erase(path);
    m_Jobs.push_back({std::move(path), std::move(fingerprint), std::move(make)});
}

// Locked because workers report here too. A message already recorded is not added twice.
void ContentBuild::Fail(std::string_view message) {
    const std::lock_guard lock(m_Mutex);
    if (std::ranges::find(m_Errors, message) == m_Errors.end()) {
        m_Errors.emplace_back(message);
    }
}

void ContentBuild::Finish() {
    // An interrupted run must not leave an old fingerprint standing for a new file.
    SaveFingerprints();
    std::atomic<std::size_t> next = 0;
    // Each thread takes the next index from the shared counter, so no job runs twice and a slow
    // one does not hold up the rest.
    const auto work = [&] {
        for (std::size_t index = next++; index < m_Jobs.size(); index = next++) {
            RunJob(m_Jobs[index]);
        }
    };
    {
        std::vector<std::jthread> workers;
        // This thread works as well, hence the loop from 1: three jobs on eight cores start two
        // workers. Where the number of cores is unknown and comes back as 0, this thread does
        // everything.
        const std::size_t count = std::min<std::size_t>(m_Jobs.size(), std::thread::hardware_concurrency());
        for (std::size_t worker = 1; worker < count; ++worker) {
            workers.emplace_back(work);
        }
        // The workers are joined where this block ends, so the jobs and fingerprints can be
        // touched without the lock afterwards.
        work();
    }
    m_JobsRun += static_cast<int>(m_Jobs.size());
    m_Jobs.clear();
    // A step that failed has not named all its outputs, and they may be costly to make again.
    if (m_Errors.empty()) {
        std::erase_if(m_Fingerprints, [&](const auto& entry) { return !m_Outputs.contains(entry.first); });
        RemoveStaleOutputs();
    }
    SaveFingerprints();
}

// The first claim wins, and a second one is an error and writes nothing. The set is changed
// without the lock, so a job's make must not call Write or AddJob.
bool ContentBuild::Claim(const std::string& path) {
    const bool isNew = m_Outputs.insert(path).second;
    if (!isNew) {
        Fail(fmt::format("{}: is produced twice", path));
    }
    return isNew;
}

void ContentBuild::Store(const std::string& path, std::string_view bytes) const {
    const fs::path target = fs::path(m_OutputRoot) / path;
    // A file with the same bytes is left alone and keeps its time of change.
    if (ReadFile(target) == bytes) {
        return;
    }
    fs::create_directories(target.parent_path());
    // Written beside the target and renamed over it, so a run that stops halfway leaves no
    // half-written output under the real name.
    const fs::path draft = target.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, because the last bytes may fail only when they are flushed.
    file.close();
    if (!file) {
        throw std::runtime_error(fmt::format("{}: cannot be written", target.string()));
    }
    fs::rename(draft, target);
}

void ContentBuild::RunJob(const Job& job) {
    try {
        // Making and storing happen outside the lock, so jobs really run side by side. The
        // fingerprint is recorded only once the file is in place.
        Store(job.path, job.make());
        const std::lock_guard lock(m_Mutex);
        m_Fingerprints[job.path] = job.fingerprint;
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

// Without a file there are no fingerprints, and every job counts as changed.
void ContentBuild::LoadFingerprints() {
    std::ifstream file(fs::path(m_OutputRoot) / kFingerprintFile);
    std::string fingerprint;
    std::string path;
    // The path is the rest of the line, so it may contain spaces.
    while (file >> fingerprint >> std::ws && std::getline(file, path)) {
        m_Fingerprints[path] = fingerprint;
    }
}

void ContentBuild::SaveFingerprints() const {
    std::string text;
    for (const auto& [path, fingerprint] : m_Fingerprints) {
        text += fmt::format("{} {}\n", fingerprint, path);
    }
    Store(kFingerprintFile, text);
}

// Relies on m_Outputs being complete, so Finish calls it only when no step has failed. Drafts left
// by a broken run go too, unless their names start with a dot.
void ContentBuild::RemoveStaleOutputs() const {
    for (const std::string& path : ListFiles(m_OutputRoot)) {
        if (!m_Outputs.contains(path)) {
            fs::remove(fs::path(m_OutputRoot) / path);
        }
    }
}

}  // namespace kelvario
