/*
 * Bakes sources into an output folder through a cache. Each source becomes a job whose hash names
 * its folder in the cache, so work is done only where that folder is missing. Jobs that made a
 * loose sprite are then grouped into a second round of atlas jobs, which read the first round's
 * results from the cache. Publishing comes last and uses the manifests of both rounds. A job that
 * fails is dropped along the way, and the others go on.
 */
#include "bake/Baker.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/Formats.h"
#include "bake/image/Atlas.h"
#include "bake/image/Svg.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStampsFile = ".stamps.json";
constexpr const char* kAtlasVersion = "atlas 1";

/// One cacheable piece of work.
struct Job {
    const Source* source;
    Hash hash;
    std::function<void(Output&)> work;
    /// Where its result lies, and what that holds; no manifest if it failed.
    Path folder = {};
    Json manifest = {};
    bool ran = false;
};

// The presence of the folder is the whole test for a cached result. The work is therefore done in
// a scratch folder, which takes its final name only once the manifest is written; work that throws
// leaves nothing under the hash.
void Run(Job& job, const Path& cacheFolder) {
    job.folder = cacheFolder / job.hash.Text();
    if (!fs::exists(job.folder)) {
        const ScratchFolder scratch(cacheFolder);
        Output output(scratch.Root(), job.source->bundle);
        job.work(output);
        output.WriteManifest();
        // Failing here only means that another bake has just stored the same result.
        std::error_code lostTheRace;
        fs::rename(scratch.Root(), job.folder, lostTheRace);
        job.ran = true;
    }
    // Read back even after a fresh bake, so a hit, a miss and a lost race all go on with what the
    // cache holds.
    job.manifest = Json::parse(ReadFile(job.folder / Output::kManifest));
}

int RunAll(std::vector<Job>& jobs, const Path& cacheFolder, Problems& problems) {
    InParallel(jobs.size(), [&](size_t index) {
        try {
            Run(jobs[index], cacheFolder);
        } catch (const Problem& problem) {
            problems.Add(problem);
        } catch (const std::exception& error) {
            problems.Add(jobs[index].source->place, error.what());
        }
    });
    // Failed jobs go before the count and before any later step, which can then read a manifest
    // without testing for null.
    std::erase_if(jobs, [](const Job& job) { return job.manifest.is_null(); });
    return static_cast<int>(std::ranges::count_if(jobs, &Job::ran));
}

std::vector<Job> SourceJobs(const Sources& sources, Problems& problems) {
    std::vector<Job> jobs;
    for (const Source& source : sources.All()) {
        const Format* format = FindFormat(source.format);
        if (!format) {
            problems.Add(source.place, "unknown format '" + source.format + "'");
            continue;
        }
        // A format that is not yaml depends on what it names only if the source shows pictures or
        // has a base. Otherwise its own hash will do, and changes elsewhere leave its cached
        // result in use.
        const bool hasMentions =
            format->hasMentions && (source.format.ends_with("yaml") || ShowsPictures(source) || HasBase(source));
        Hash hash = hasMentions ? sources.HashWithMentions(source) : source.hash;
        hash.Add(std::to_string(format->version));
        // The job outlives this turn of the loop, so the local pointer is copied, while source and
        // sources are referred to and must live as long as the job.
        jobs.push_back({&source, hash, [&, format](Output& output) { format->bake(source, sources, output); }});
    }
    return jobs;
}

/// Takes the jobs that made a loose sprite out of the list and returns a job for each atlas that they go into.
std::vector<Job> TakeAtlasJobs(std::vector<Job>& jobs, Problems& problems) {
    const auto isSprite = [](const Job& job) {
        const Json& assets = job.manifest["assets"];
        return assets.size() == 1 && assets[0]["kind"] == "sprite";
    };
    // The groups point into jobs, so nothing may be erased from that list until the atlases are
    // built.
    std::map<std::string, std::vector<const Job*>> groups;
    std::map<std::string, const Source*> seen;
    for (const Job& job : jobs) {
        if (!isSprite(job)) continue;
        const auto [first, isNew] = seen.emplace(job.source->key, job.source);
        if (isNew) {
            groups[AtlasNameOf(*job.source, job.manifest["assets"][0])].push_back(&job);
        } else {
            problems.Add(job.source->place, "sprite '" + first->first + "' is also in " + first->second->path);
        }
    }
    std::vector<Job> atlases;
    for (const auto& [name, members] : groups) {
        Hash hash;
        hash.Add(kAtlasVersion);
        std::vector<Path> images;
        Json entries;
        for (const Job* member : members) {
            hash.Add(member->hash);
            // A cache folder names its files by their index in the manifest, so this is the
            // sprite's first file.
            images.push_back(member->folder / "0");
            entries.push_back(member->manifest["assets"][0]);
        }
        atlases.push_back({members[0]->source, hash,
                           [name, images, entries](Output& output) { BakeAtlas(name, images, entries, output); }});
    }
    std::erase_if(jobs, isSprite);
    return atlases;
}

/// A download of a bundle is checked against the sizes of its files.
Json WithSize(Json entry, const Job& job) {
    if (!entry.contains("bundle")) return entry;
    const Json& files = job.manifest["files"];
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i] == entry["file"]) entry["bytes"] = fs::file_size(job.folder / std::to_string(i));
    }
    return entry;
}

/// Copies what changed out of the cache, removes what is no longer made and writes the catalogue.
void Publish(const std::vector<Job>& jobs, const Path& outFolder, Problems& problems) {
    using Stamps = std::map<std::string, std::string>;
    Stamps old;
    if (fs::exists(outFolder / kStampsFile)) old = nlohmann::json::parse(ReadFile(outFolder / kStampsFile));

    Stamps stamps;
    std::map<std::string, const Source*> owners;
    std::string catalogue;
    for (const Job& job : jobs) {
        for (const Json& entry : job.manifest["assets"]) {
            const std::string name = entry["kind"].get<std::string>() + " '" + entry["key"].get<std::string>() + "'";
            const auto [first, isNew] = owners.emplace(name, job.source);
            if (isNew) {
                catalogue += (catalogue.empty() ? "\n" : ",\n") + WithSize(entry, job).dump();
            } else {
                problems.Add(job.source->place, name + " is also in " + first->second->path);
            }
        }
        const Json& files = job.manifest["files"];
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string file = files[i];
            if (!stamps.emplace(file, job.hash.Text()).second) continue;
            // The lookup in old adds an empty stamp for a new file, but the removal below passes
            // over it because stamps has the same name. A file that was deleted from the output is
            // copied again even if its stamp still matches.
            if (old[file] == stamps[file] && fs::exists(outFolder / file)) continue;
            WriteFile(outFolder / file, ReadFile(job.folder / std::to_string(i)));
        }
    }
    // This also removes the files of a job that failed in this bake, as it left no stamps.
    for (const auto& [file, stamp] : old) {
        if (!stamps.contains(file)) fs::remove(outFolder / file);
    }
    WriteFile(outFolder / "catalogue.json", "{\"assets\": [" + catalogue + "\n]}\n");
    // Written last, so that a bake cut short leaves the old stamps and the next one copies again
    // what had changed.
    WriteFile(outFolder / kStampsFile, nlohmann::json(stamps).dump());
}

}  // namespace

int BakeContent(const Sources& sources, const Path& outFolder, const Path& cacheFolder, Problems& problems) {
    std::vector<Job> jobs = SourceJobs(sources, problems);
    int ran = RunAll(jobs, cacheFolder, problems);
    std::vector<Job> atlases = TakeAtlasJobs(jobs, problems);
    ran += RunAll(atlases, cacheFolder, problems);
    std::ranges::move(atlases, std::back_inserter(jobs));
    Publish(jobs, outFolder, problems);
    return ran;
}

}  // namespace bake
