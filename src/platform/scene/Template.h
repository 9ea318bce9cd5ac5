#pragma once

#include "platform/core/Pending.h"
#include "platform/scene/Node.h"

namespace platform {

/// An authored tree of nodes, of which any number of copies can be made.
class Template final : public Asset {
public:
    Template() = default;
    /// `data` is a node as it is authored; the templates it builds on are merged in now.
    explicit Template(const Json& data);

    /// The node with all its templates and overrides applied.
    const Json& Data() const { return *_data; }

private:
    std::shared_ptr<const Json> _data;

    PLATFORM_ASSET(Template, Asset, ())
};

/// The authored root nodes of a scene.
class SceneData final : public Asset {
public:
    std::vector<AssetPtr<Template>> Roots;

    PLATFORM_ASSET(SceneData, Asset, ())
};

/// Where a new node goes. A position or rotation is in the world; without one it keeps its own, relative to the parent.
struct Placement {
    NodeRef Parent;
    std::optional<Vec3> Position;
    std::optional<Quat> Rotation;
};

/// A copy of a template, under the template's own name, with its creation hooks run.
Ref<Node> Instantiate(const AssetPtr<Template>& original, const Placement& placement = {});
/// By key. Empty, with an error in the log, if there is no such template.
Ref<Node> Instantiate(std::string_view key, const Placement& placement = {});
/// On a later frame. Makes nothing if the parent, or the owner of the routine that asked, is gone by then.
Pending<Ref<Node>> InstantiateAsync(std::string key, Placement placement = {});
/// A copy of a live node and its children, with their components' listed fields.
Ref<Node> Duplicate(NodeRef original, const Placement& placement = {});

}  // namespace platform
