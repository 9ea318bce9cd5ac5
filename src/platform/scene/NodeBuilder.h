#pragma once

#include "platform/content/ContentReader.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace platform {

/// Makes nodes in three steps, so that every node exists before a field refers to it, and every field is filled before
/// a hook runs.
class NodeBuilder : private ContentReader {
public:
    /// `source` is the scene or template that problems are reported against.
    explicit NodeBuilder(const Asset& source) : ContentReader(source) {}
    NodeBuilder() = default;

    /// Makes an authored node and its children, under `parent` or else as a root of `scene`.
    Ref<Node> Build(const Json& data, Node* parent, Scene* scene);
    void ReadFields();
    /// Makes a copy of a live node and its children, fields and all.
    Ref<Node> Copy(const Node& original, Node* parent, Scene* scene);
    /// Places the roots and runs the first hooks.
    void BringToLife(const Placement& placement);

private:
    struct Made {
        Component* Target;
        const Json* Fields;
    };
    using Twins = std::vector<std::pair<Object*, Object*>>;

    Node& MakeNode(Node* parent, Scene* scene);
    Component& MakeComponent(Node& node, const TypeInfo& type, const Json* fields);
    Node& BuildNode(const Json& data, Node* parent, Scene* scene);
    void ReadProperty(Node& node, const std::string& name, const Json& value);
    void BuildComponents(Node& node, const std::string& typeName, const Json& fields);
    Node& CopyNode(const Node& original, Node* parent, Scene* scene, Twins& twins);

    void ReadReference(AnyRef& reference, std::string_view target, const Json& data) override;
    void NoteUnknownField(const TypeInfo& type, const std::string& name) override;
    std::string Place() const override;

    std::vector<Ref<Node>> _roots;
    std::vector<Made> _made;
    /// The node being read, from which paths start.
    Node* _node = nullptr;
};

}  // namespace platform
