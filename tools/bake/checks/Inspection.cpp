/*
 * Loads the baked scenes, templates and records once, for the rules to query, and turns each
 * finding into a place in the authored files. A finding names a baked key and a subject, so the
 * place is found by searching the text of the sources that could have made that key, then the
 * templates that they build on. If the subject is not found, the report falls back to the asset's
 * source.
 */
#include "bake/checks/Inspection.h"

#include <regex>

#include "bake/core/Value.h"
#include "platform/content/Assets.h"
#include "platform/content/ContentCheck.h"

namespace bake {
namespace {

/// Where the subject first stands as a whole word.
size_t FindWord(std::string_view text, std::string_view word) {
    // At the very start, at - 1 wraps round to a huge number, which fails the size test and so
    // counts as no letter.
    const auto isLetterAt = [&](size_t at) {
        return at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_');
    };
    // In "TreeTop Tree" the word "Tree" is refused at 0, where a T follows, and found at 8. An
    // empty word is found nowhere.
    size_t at = word.empty() ? text.npos : text.find(word);
    while (at != text.npos && (isLetterAt(at - 1) || isLetterAt(at + word.size()))) at = text.find(word, at + 1);
    return at;
}

std::optional<Place> PlaceIn(const Source& source, std::string_view subject) {
    const size_t at = FindWord(source.text, subject);
    if (at == std::string::npos) return {};
    const auto lines = std::count(source.text.begin(), source.text.begin() + at, '\n');
    return Place{source.place.file, source.place.line + static_cast<int>(lines)};
}

/// Whether an asset of that key can come from the source, as "Tree/Crown" comes from the model "Tree".
bool MayHaveMade(const Source& source, const std::string& key) {
    if (source.format == "csv") return key.starts_with("Localised/");
    if (source.format == "kit.yaml") return key.starts_with(source.key) || source.text.find(key) != std::string::npos;
    // The slash keeps the source "Tree" from claiming the key "Treehouse".
    return source.format.ends_with("yaml") && (key == source.key || key.starts_with(source.key + "/"));
}

}  // namespace

Inspection::Inspection(const Sources& sources, Problems& problems) : _sources(sources), _problems(problems) {
    ContentCheck check;
    for (const CatalogueEntry& entry : Catalogue::Get().Entries()) {
        if (!HasWord("scene template record", entry.Kind)) continue;
        for (const Ref<Node>& root : check.Inspect(entry)) _roots.emplace_back(entry.Key, root);
        if (entry.Kind == "record") _records.push_back(Assets::Load(entry));
    }
    // A template's fault shows again in all that build on it.
    std::set<std::tuple<std::string, int, std::string>> seen;
    for (const ContentProblem& problem : check.Problems) {
        const Place place = Locate(problem.Entry ? problem.Entry->Key : "", problem.Subject);
        // The message is not compared, so a second fault with the same subject at the same place
        // is left out.
        if (seen.emplace(place.file, place.line, problem.Subject).second) _problems.Add(place, problem.Message);
    }
}

Ref<Node> Inspection::TemplateRoot(std::string_view key) const {
    for (const auto& [rootKey, root] : _roots) {
        if (rootKey == key) return root;
    }
    return nullptr;
}

void Inspection::Report(const std::string& key, std::string_view subject, const std::string& message) const {
    _problems.Add(Locate(key, subject), message);
}

Place Inspection::Locate(const std::string& key, std::string_view subject) const {
    std::vector<const Source*> candidates;
    for (const Source& source : _sources.All()) {
        if (MayHaveMade(source, key)) candidates.push_back(&source);
    }
    // What is not written in the asset itself comes from a template that it builds on.
    static const std::regex kBase(R"(template: *([\w/]+))");
    // The list grows while it is walked, so an index is used where an iterator would break. A base
    // is added only once, which ends the loop even if templates name each other.
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (const std::optional<Place> place = PlaceIn(*candidates[i], subject)) return *place;
        const std::string& text = candidates[i]->text;
        for (std::sregex_iterator match(text.begin(), text.end(), kBase), end; match != end; ++match) {
            for (const char* format : {"template.yaml", "model.yaml"}) {
                const Source* base = _sources.Find(format, (*match)[1]);
                if (base && std::ranges::count(candidates, base) == 0) candidates.push_back(base);
            }
        }
    }
    // With no candidate at all, the key itself stands in for the file.
    return candidates.empty() ? Place{key} : candidates[0]->place;
}

// A static inside the function is made on first use, so rules in other files can be added during
// start-up in whatever order those files are initialised.
std::vector<ContentRule::Function>& ContentRule::All() {
    static std::vector<Function> rules;
    return rules;
}

}  // namespace bake
