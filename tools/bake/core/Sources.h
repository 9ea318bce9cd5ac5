#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "bake/core/Hash.h"
#include "bake/core/Host.h"
#include "bake/core/Problem.h"

namespace bake {

/// One authored thing: a file, a document of a YAML file, or a symbol of a sprite sheet.
struct Source {
    std::string key;
    /// All that follows the key in the file's name: "model.yaml", "svg". Streamed files have "streaming".
    std::string format;
    /// The file's path below the content folder.
    std::string path;
    /// The pack that it belongs to, if any.
    std::string bundle;
    std::string text;
    Place place;
    Hash hash;
};

/// Everything in the content folder, split up and named but not yet parsed.
class Sources {
public:
    Sources(const Path& folder, Problems& problems);

    const std::deque<Source>& All() const { return _all; }
    const Source* Find(const std::string& format, const std::string& key) const;
    /// Hashes a source with every model, picture, texture or kit that it names, however indirectly. Any word counts
    /// as a name, which now and then bakes too much but needs no parsing.
    Hash HashWithMentions(const Source& source) const;

private:
    void AddFile(const Path& folder, const Path& file);
    void AddDocuments(const Source& file, const std::string& keyPrefix);
    void Add(Source source);
    void GatherMentions(const Source& source, std::set<const Source*>& seen, Hash& hash) const;

    std::deque<Source> _all;
    std::multimap<std::string, const Source*, std::less<>> _byKey;
};

}  // namespace bake
