#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"

namespace kelvario {

// One run of the content compiler, as its steps see it. A step reads sources and writes outputs through this class,
// which leaves unchanged files alone and in the end removes every output that nobody produced. All paths are relative
// ("Res/Pics/Shop/icons.svg"). Cheap work is simply done on every run; costly work goes into AddJob.
class ContentBuild {
public:
    ContentBuild(std::string sourceRoot, std::string outputRoot);

    // The source files under `folder` ("" for all), at any depth, whose names end in `suffix`; sorted.
    std::vector<std::string> Sources(std::string_view folder, std::string_view suffix) const;
    bool HasSource(std::string_view path) const;
    std::string Read(std::string_view path) const;
    std::string SourcePath(std::string_view path) const;
    const std::string& OutputRoot() const { return m_OutputRoot; }

    void Write(const std::string& path, std::string_view bytes);
    // What this run has produced so far whose name ends in `suffix`; sorted.
    std::vector<std::string> Outputs(std::string_view suffix) const;

    // Queues the making of one output. `make` runs on a worker thread, and only when `inputs` (everything the result
    // depends on) differs from the last run's.
    void AddJob(std::string path, std::string_view inputs, std::function<std::string()> make);

    // Reports a fault and carries on, so that one run shows them all. A step may also throw.
    void Fail(std::string_view message);
    const std::vector<std::string>& Errors() const { return m_Errors; }

    // Runs the queued jobs on all cores, and removes stale outputs.
    void Finish();
    int JobsRun() const { return m_JobsRun; }

private:
    struct Job {
        std::string path;
        std::string fingerprint;
        std::function<std::string()> make;
    };

    bool Claim(const std::string& path);
    void Store(const std::string& path, std::string_view bytes) const;
    void RunJob(const Job& job);
    void LoadFingerprints();
    void SaveFingerprints() const;
    void RemoveStaleOutputs() const;

    std::string m_SourceRoot;
    std::string m_OutputRoot;
    std::vector<std::string> m_Sources;
    std::set<std::string> m_Outputs;
    std::map<std::string, std::string> m_Fingerprints;
    std::vector<Job> m_Jobs;
    std::vector<std::string> m_Errors;
    std::mutex m_Mutex;
    int m_JobsRun = 0;
};

}  // namespace kelvario
