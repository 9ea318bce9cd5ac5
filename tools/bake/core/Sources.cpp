/*
 * Reads the authored files under a folder into sources with a key, format, bundle and hash. The
 * constructor walks the folder, AddFile works out the fields, and Add stores each source and
 * indexes it by key. HashWithMentions then follows the keys named in a source's text, so its
 * result also changes when one of those sources does.
 */
#include "bake/core/Sources.h"

#include <algorithm>
#include <sstream>

#include "bake/image/Svg.h"

namespace bake {
namespace {

// Only sources of these formats are followed when another source's text names their key.
const std::set<std::string> kMentionable = {"model.yaml", "picture.yaml", "texture.svg", "base.svg", "kit.yaml", "tile.yaml", "csv"};

bool IsKeyCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/';
}

std::string KeyOnLine(const std::string& line) {
    const std::vector<std::string> words = SplitWords(line);
    std::string key = words.size() > 1 ? words[1] : "";
    std::erase(key, '"');
    std::erase(key, '\'');
    return key;
}

bool HasContent(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t\r");
    return first != std::string::npos && line[first] != '#';
}

}  // namespace

Sources::Sources(const Path& folder, Problems& problems) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry);
    }
    // Directory iteration has no fixed order; sorting gives the same order of sources on each run.
    std::ranges::sort(files);
    for (const Path& file : files) {
        try {
            AddFile(folder, file);
        } catch (const std::exception& error) {
            // One file that fails is reported, and the rest are still read.
            problems.Add({file.string()}, error.what());
        }
    }
}

void Sources::AddFile(const Path& folder, const Path& file) {
    const Path relative = file.lexically_relative(folder);
    const std::string name = file.filename().string();
    // The first dot divides the name: hero.model.yaml has the key hero and the format model.yaml.
    const size_t dot = name.find('.');

    Source source;
    source.path = relative.generic_string();
    source.place = {file.string()};
    source.text = ReadFile(file);
    source.format = dot == std::string::npos ? "" : name.substr(dot + 1);
    std::string keyPrefix;
    if (source.path.starts_with("resources/")) {
        // Keeps the folders below resources: resources/ui/star.csv gets the prefix ui/ and so the
        // key ui/star.
        keyPrefix = source.path.substr(0, source.path.size() - name.size()).substr(source.path.find('/') + 1);
    }
    source.key = keyPrefix + name.substr(0, dot);
    // The second part of the path names the pack, as winter in packs/winter/star.csv.
    if (source.path.starts_with("packs/")) source.bundle = std::next(relative.begin())->string();

    if (source.path.starts_with("streaming/")) {
        source.format = "streaming";
        Add(std::move(source));
    } else if (source.format == "sprites.svg") {
        for (Source& symbol : SplitSymbols(source)) Add(std::move(symbol));
    } else if (source.format.ends_with(".yaml") && source.format != "scene.yaml") {
        AddDocuments(source, keyPrefix);
    } else if (source.format != "md") {
        Add(std::move(source));
    }
}

void Sources::AddDocuments(const Source& file, const std::string& keyPrefix) {
    Source blank = file;
    blank.text.clear();
    Source document = blank;
    bool hasContent = false;
    int number = 0;
    // The added divider closes the last document, so the loop needs no extra step after its end.
    std::istringstream lines(file.text + "\n---");
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.starts_with("---")) {
            // Documents with nothing but blank lines and comments are dropped.
            if (hasContent) Add(std::move(document));
            document = blank;
            // The document starts on the line after the divider, so problems can point into the
            // whole file.
            document.place.line = number + 1;
            hasContent = false;
            continue;
        }
        // Only a key at the very start of a line counts; an indented one belongs to a nested
        // value.
        if (line.starts_with("key:")) document.key = keyPrefix + KeyOnLine(line);
        hasContent = hasContent || HasContent(line);
        document.text += line + '\n';
    }
}

void Sources::Add(Source source) {
    source.hash.Add(source.key).Add(source.path).Add(source.text);
    // The index keeps pointers into _all, so that container must not move its elements as it
    // grows.
    const Source& added = _all.emplace_back(std::move(source));
    _byKey.emplace(added.key, &added);
}

const Source* Sources::Find(const std::string& format, const std::string& key) const {
    for (auto [at, end] = _byKey.equal_range(key); at != end; ++at) {
        if (at->second->format == format) return at->second;
    }
    return nullptr;
}

Hash Sources::HashWithMentions(const Source& source) const {
    std::set<const Source*> seen;
    Hash hash;
    GatherMentions(source, seen, hash);
    return hash;
}

void Sources::GatherMentions(const Source& source, std::set<const Source*>& seen, Hash& hash) const {
    // Stops at sources already seen, which ends circular mentions and counts a shared source once.
    if (!seen.insert(&source).second) return;
    hash.Add(source.hash);
    const auto stop = source.text.end();
    for (auto word = source.text.begin(); word != stop;) {
        const auto wordEnd = std::find_if_not(word, stop, IsKeyCharacter);
        // Words that start with a digit or a sign are not looked up as keys.
        if (std::isalpha(static_cast<unsigned char>(*word))) {
            for (auto [at, end] = _byKey.equal_range(std::string_view(word, wordEnd)); at != end; ++at) {
                if (kMentionable.contains(at->second->format)) GatherMentions(*at->second, seen, hash);
            }
        }
        word = std::find_if(wordEnd, stop, IsKeyCharacter);
    }
}

}  // namespace bake
