#pragma once

#include "app/Game.h"
#include "bake/core/Sources.h"
#include "platform/content/Catalogue.h"

namespace bake {

/// The baked content, loaded with the game's own types, for rules to look through.
class Inspection {
public:
    /// Loads everything in the running runtime's catalogue, and reports what the field lists refuse.
    Inspection(const Sources& sources, Problems& problems);

    /// Every record of that type.
    template <class T>
    std::vector<AssetPtr<T>> Records() const {
        std::vector<AssetPtr<T>> records;
        for (const AnyAssetPtr& asset : _records) {
            if (const AssetPtr<T> record = asset.As<T>()) records.push_back(record);
        }
        return records;
    }

    /// Calls visit(key, component) for each component of that type in any scene or template. No hook has run on it.
    template <class T, class Visit>
    void ForEachComponent(Visit visit) const {
        for (const auto& [key, root] : _roots) {
            for (const Ref<T>& component : root->GetAllInChildren<T>(Inactive::Include)) visit(key, *component);
        }
    }

    /// The root of the template of that key; empty if there is none.
    Ref<Node> TemplateRoot(std::string_view key) const;

    /// Reports a problem of the asset of that key, at the first line of its source that holds the subject.
    void Report(const std::string& key, std::string_view subject, const std::string& message) const;

private:
    Place Locate(const std::string& key, std::string_view subject) const;

    const Sources& _sources;
    Problems& _problems;
    std::vector<AnyAssetPtr> _records;
    std::vector<std::pair<std::string, Ref<Node>>> _roots;
};

/// Adds a rule to `bake --check`:
///
///     const ContentRule kHeroes(&CheckHeroes);
struct ContentRule {
    using Function = void (*)(const Inspection& content);

    explicit ContentRule(Function rule) { All().push_back(rule); }
    static std::vector<Function>& All();
};

}  // namespace bake
