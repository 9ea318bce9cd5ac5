#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace platform {

struct CatalogueEntry;
class Template;

/// Something wrong with authored content.
struct ContentProblem {
    /// The entry being read when it was found; null for content that is not from the catalogue.
    const CatalogueEntry* Entry = nullptr;
    /// The offending word as it is written, by which its line can be found.
    std::string Subject;
    std::string Message;
};

/// Reports a problem with the content being read: to the `ContentCheck` if there is one, else to the log as an error.
void ReportContentProblem(std::string subject, std::string message);

/// Names the entry being read for as long as it lives.
class ContentScope {
public:
    explicit ContentScope(const CatalogueEntry* entry);
    ~ContentScope();
    ContentScope(const ContentScope&) = delete;

private:
    const CatalogueEntry* _outer;
};

/// Collects the problems of content for as long as it lives. Meanwhile the keys of `AssetReference`s are checked too.
class ContentCheck {
public:
    ContentCheck();
    ~ContentCheck();
    ContentCheck(const ContentCheck&) = delete;

    static bool Running();

    /// Loads an entry. For a scene or a template it also builds the nodes, without running a hook, and returns the
    /// roots for a closer look; they are not active and last as long as the runtime. Paths that lead nowhere are
    /// problems in scenes and in templates alike.
    std::vector<Ref<Node>> Inspect(const CatalogueEntry& entry);

    std::vector<ContentProblem> Problems;
};

}  // namespace platform
