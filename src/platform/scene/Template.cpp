/*
 * Merges authored nodes with the templates they build on, and makes live nodes from the result or
 * from other live nodes. `Expand` starts from the base template's data, `MergeOver` lays the
 * node's own members over it, and `ApplyOverrides` then changes nodes further down by path. The
 * merged tree is fixed when a `Template` is constructed, so making a copy only has to run the
 * steps of `NodeBuilder`.
 */
#include "platform/scene/Template.h"

#include "platform/content/Assets.h"
#include "platform/content/ContentCheck.h"
#include "platform/core/FrameNotes.h"
#include "platform/core/Json.h"
#include "platform/scene/NodeBuilder.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

Json Expand(const Json& data);

// The result points into `node` itself, so it holds only until the child list it lies in changes.
// Among siblings of one name, the first that has the rest of the path below it is taken.
Json* Descendant(Json& node, std::string_view path) {
    const auto children = node.find("children");
    if (children == node.end()) return nullptr;
    const size_t slash = path.find('/');
    for (Json& child : *children) {
        if (!child.contains("name") || child["name"] != std::string(path.substr(0, slash))) continue;
        if (Json* found = slash == path.npos ? &child : Descendant(child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void MergeOver(Json& node, const Json& changes);

void ApplyOverrides(Json& node, const Json& overrides) {
    if (!overrides.is_object()) return ReportContentProblem("overrides", "overrides takes a map of paths");
    for (auto change = overrides.begin(); change != overrides.end(); ++change) {
        if (Json* target = Descendant(node, change.key())) {
            MergeOver(*target, *change);
        } else {
            ReportContentProblem(change.key(), "no node to override at the path " + change.key());
        }
    }
}

void MergeOver(Json& node, const Json& changes) {
    if (!changes.is_object()) return ReportContentProblem("children", "a node is a map, not " + DumpJson(changes));
    for (auto member = changes.begin(); member != changes.end(); ++member) {
        const std::string& name = member.key();
        // `Expand` has already used "template", and "overrides" waits for the end of the merge.
        // None of the three names reaches the merged node.
        if (name == "template" || name == "overrides" || name == "key") continue;
        if (name == "children") {
            // Children are added after the template's and never matched by name: a second "Arm"
            // becomes a sibling of the first. Changing an inherited child takes an override.
            for (const Json& child : *member) node["children"].push_back(Expand(child));
        } else if (member->is_null() && node.contains(name)) {
            // Naming a component of the template with nothing after it takes it away.
            node.erase(name);
        } else if (member->is_object() && node.contains(name) && node[name].is_object()) {
            // Merges field by field: {"a": 1, "b": 2} patched with {"a": 3} gives {"a": 3, "b":
            // 2}, and a null field is removed.
            node[name].merge_patch(*member);
        } else {
            // A null also lands here if the node has no such member yet, and is kept as a member
            // without a value.
            node[name] = *member;
        }
    }
    // Comes last, so that paths can also reach the children added above.
    if (changes.contains("overrides")) ApplyOverrides(node, changes["overrides"]);
}

Json Expand(const Json& data) {
    Json node = Json::object();
    if (data.contains("template")) {
        const std::string key = data["template"].is_string() ? data["template"].get<std::string>() : "";
        if (!Assets::Has(key, "Template")) {
            // The node is still built from its own members, without a base.
            ReportContentProblem(key, "unknown template " + key);
        } else if (const AssetPtr<Template> base = Assets::Load<Template>(key)) {
            node = base->Data();
        }
    }
    MergeOver(node, data);
    return node;
}

Scene* HomeOf(const Placement& placement) {
    // With a parent no scene is chosen.
    return placement.Parent ? nullptr : Scenes::OfCreator().Get();
}

Ref<Node> Make(const Template& original, const Placement& placement, Scene* scene) {
    NodeBuilder builder(original);
    const Ref<Node> node = builder.Build(original.Data(), placement.Parent.Get(), scene);
    builder.ReadFields();
    builder.BringToLife(placement);
    return node;
}

}  // namespace

Template::Template(const Json& data) : _data(std::make_shared<const Json>(Expand(data))) {}

Ref<Node> Instantiate(const AssetPtr<Template>& original, const Placement& placement) {
    const FrameNotes::Scope note("instantiate", original->AssetName());
    return Make(*original, placement, HomeOf(placement));
}

Ref<Node> Instantiate(std::string_view key, const Placement& placement) {
    const AssetPtr<Template> original = Assets::Load<Template>(key);
    return original ? Instantiate(original, placement) : nullptr;
}

Pending<Ref<Node>> InstantiateAsync(std::string key, Placement placement) {
    // Owner and scene are noted now, because another hook or routine, or none, may be running when
    // the task does.
    const AnyRef asker = Routines::CurrentOwner();
    const Ref<Scene> scene = HomeOf(placement);
    return Pending<Ref<Node>>::Later([=]() -> Ref<Node> {
        // `WasSet` tells a parent that was never given from one that is gone. If the parent was
        // gone before the call, `HomeOf` still chose a scene, but the node must not appear there
        // as a root.
        const bool hasHome = placement.Parent || (scene && !placement.Parent.WasSet());
        if (!hasHome || (asker.WasSet() && !asker)) return nullptr;
        const AssetPtr<Template> original = Assets::Load<Template>(key);
        return original ? Make(*original, placement, scene.Get()) : nullptr;
    });
}

Ref<Node> Duplicate(NodeRef original, const Placement& placement) {
    // `ReadFields` is not needed, since `Copy` brings the field values along.
    NodeBuilder builder;
    const Ref<Node> node = builder.Copy(*original, placement.Parent.Get(), HomeOf(placement));
    builder.BringToLife(placement);
    return node;
}

}  // namespace platform
