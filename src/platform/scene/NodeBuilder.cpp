/*
 * Makes trees of nodes and components, from JSON or as a copy of a live tree, in phases. Build
 * makes the nodes and components, ReadFields then fills in the components' fields, and BringToLife
 * runs the hooks last. Fields wait until the objects exist because they may refer to nodes that
 * come later in the data. Copy carries the fields over by itself, so after it only BringToLife is
 * due. The phases share `_made`, the components in order of making, and `_roots`.
 */
#include "platform/scene/NodeBuilder.h"

#include "platform/core/Json.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

// A path is tried from the node, then from each ancestor, then among the roots of its scene.
Ref<Node> Resolve(Node& from, std::string_view path) {
    for (Node* node = &from; node; node = node->RawParent()) {
        // The nearest match wins, so a path can mean different nodes for different components.
        if (const Ref<Node> found = node->Find(path)) return found;
    }
    const size_t slash = path.find('/');
    for (Node* root : from.GetScene()->RawRoots()) {
        // For "Panel/Sign" this picks the root "Panel" and looks for "Sign" below it. The first
        // root of that name decides, even if the rest of the path is not found there. Without a
        // slash the whole path is the root's name.
        if (root->Name() == path.substr(0, slash)) return root->Find(slash == path.npos ? "" : path.substr(slash + 1));
    }
    return nullptr;
}

/// Carries fields from one component to its copy. References and assets pass as indices into its own lists.
class FieldCopier : ValueWriter, ValueReader {
public:
    explicit FieldCopier(std::span<const std::pair<Object*, Object*>> twins) : ValueWriter({}), _twins(twins) {}

    void Copy(Object& from, Object& to) {
        // The writer runs first, as it is the argument, and fills the two lists that the reader
        // then looks up.
        ReadFields(to.GetTypeInfo(), FieldsOf(to), WriteFields(from.GetTypeInfo(), FieldsOf(from)));
    }

private:
    Json WriteReference(const AnyRef& reference) override {
        const auto twin = std::ranges::find(_twins, reference.GetObject(), &std::pair<Object*, Object*>::first);
        // A reference to something inside the copied tree is turned to its copy, while one that
        // points outside stays as it is. What is written is the index in the list: 0 for the first
        // reference, 1 for the next. The lists keep growing from one component to the next, so
        // earlier indices stay valid.
        _references.push_back(twin == _twins.end() ? reference : twin->second);
        return _references.size() - 1;
    }
    Json WriteAsset(const AnyAssetPtr& asset) override {
        _assets.push_back(asset);
        return _assets.size() - 1;
    }
    void ReadReference(AnyRef& reference, std::string_view, const Json& data) override {
        reference = _references[data.get<size_t>()];
    }
    void ReadAsset(AnyAssetPtr& asset, std::string_view, const Json& data) override {
        asset = _assets[data.get<size_t>()];
    }

    std::span<const std::pair<Object*, Object*>> _twins;
    std::vector<AnyRef> _references;
    std::vector<AnyAssetPtr> _assets;
};

}  // namespace

Ref<Node> NodeBuilder::Build(const Json& data, Node* parent, Scene* scene) {
    // Room for the first root's own components, which for most templates are all there are.
    if (_made.empty()) _made.reserve(data.size());
    return _roots.emplace_back(BuildNode(data, parent, scene));
}

// Unlike Node::Create it does not refresh the activity, so the node counts as inactive until
// BringToLife.
Node& NodeBuilder::MakeNode(Node* parent, Scene* scene) {
    Node* const node = new Node;
    ++World::Get().NodeCount;
    if (parent) node->_layer = parent->_layer;
    node->Link(parent, parent ? nullptr : scene);
    return *node;
}

Component& NodeBuilder::MakeComponent(Node& node, const TypeInfo& type, const Json* fields) {
    Component* const component = static_cast<Component*>(type.CreateObject());
    component->_node = &node;
    component->_doomed = node._doomed;
    node._components.push_back(component);
    // Only a pointer to the fields is kept, so the JSON must stay in place and unchanged until
    // ReadFields is done. In a copy it is null.
    _made.push_back({component, fields});
    return *component;
}

Node& NodeBuilder::BuildNode(const Json& data, Node* parent, Scene* scene) {
    Node& node = MakeNode(parent, scene);
    _node = &node;
    const Json* children = nullptr;
    // Component types are the members that begin with a capital. An array of several counts as one
    // here, which costs at most a later reallocation.
    node._components.reserve(std::ranges::count_if(
        data.items(), [](const auto& member) { return member.key()[0] >= 'A' && member.key()[0] <= 'Z'; }));
    for (auto member = data.begin(); member != data.end(); ++member) {
        const std::string& name = member.key();
        if (name == "children") {
            // Put off until the node's other members are read, wherever "children" stands in the
            // data. Children take their layer from the parent when they are made, and building
            // them moves `_node`, which Place uses to tell where a problem lies.
            children = &*member;
        } else if (name[0] >= 'A' && name[0] <= 'Z') {
            BuildComponents(node, name, *member);
        } else {
            ReadProperty(node, name, *member);
        }
    }
    if (children) {
        for (const Json& child : *children) BuildNode(child, &node, nullptr);
    }
    return node;
}

// Writes the node's fields directly rather than through the setters, so "active" only sets the
// flag that SpreadActive reads later.
void NodeBuilder::ReadProperty(Node& node, const std::string& member, const Json& value) {
    const std::string_view name = member;
    if (name == "name") return Read(ValueOf(node._name), value);
    if (name == "position") return Read(ValueOf(node._position), value);
    if (name == "rotation") return Read(ValueOf(node._rotation), value);
    if (name == "scale") return Read(ValueOf(node._scale), value);
    if (name == "active") return Read(ValueOf(node._activeSelf), value);
    if (name == "tag") return Read(ValueOf(node._tag), value);
    if (name != "layer") return NoteProblem(member, "a node has no property " + member);

    std::string layer;
    Read(ValueOf(layer), value);
    // If no name was read, the layer taken from the parent stays.
    if (!layer.empty()) node._layer = Layers::Index(layer);
}

void NodeBuilder::BuildComponents(Node& node, const std::string& typeName, const Json& fields) {
    const TypeInfo* const type = TypeInfo::Find(typeName);
    if (!type || !type->Create || !type->IsA(Component::StaticTypeInfo())) {
        return NoteProblem(typeName, "unknown component type " + typeName);
    }
    // An object gives one component and an array gives one for each element, so an array of two
    // makes two of the same type.
    if (!fields.is_array()) return void(MakeComponent(node, *type, &fields));
    for (const Json& each : fields) MakeComponent(node, *type, &each);
}

void NodeBuilder::ReadFields() {
    for (const auto& [component, fields] : _made) {
        // Paths in the fields are resolved from this node, and problems are reported under its
        // name.
        _node = component->_node;
        ValueReader::ReadFields(component->GetTypeInfo(), FieldsOf(*component), *fields);
        // "enabled" belongs to the component itself and is not among the listed fields, so it is
        // read here, and NoteUnknownField lets the name pass.
        if (fields->contains("enabled")) Read(ValueOf(component->_enabled), (*fields)["enabled"]);
    }
}

void NodeBuilder::ReadReference(AnyRef& reference, std::string_view target, const Json& data) {
    if (!data.is_string()) return Refuse(data, "a path");
    const std::string& path = data.get_ref<const std::string&>();
    const Ref<Node> node = Resolve(*_node, path);
    if (!node) return NoteProblem(path, "no node at the path " + path);
    // The target "Node" takes the node itself; another name takes its first component of that type
    // or of one derived from it.
    reference = target == "Node" ? AnyRef(node) : AnyRef(node->Get(target));
    if (!reference) NoteProblem(path, fmt::format("{} has no {}", path, target));
}

void NodeBuilder::NoteUnknownField(const TypeInfo& type, const std::string& name) {
    if (name != "enabled") ContentReader::NoteUnknownField(type, name);
}

std::string NodeBuilder::Place() const {
    return _node ? _node->FullPath() : "";
}

Ref<Node> NodeBuilder::Copy(const Node& original, Node* parent, Scene* scene) {
    // Otherwise CopyNode would add to a list of children that it is still walking.
    Check(!parent || !parent->IsUnder(original), "A node cannot be copied into itself");
    Twins twins;
    _roots.emplace_back(CopyNode(original, parent, scene, twins));
    FieldCopier copier(twins);
    // Starts only when `twins` is complete, since a field of the first component may refer to the
    // last node.
    for (const auto& [from, to] : twins) copier.Copy(*from, *to);
    return _roots.back();
}

Node& NodeBuilder::CopyNode(const Node& original, Node* parent, Scene* scene, Twins& twins) {
    Node& node = MakeNode(parent, scene);
    node._name = original._name;
    node._tag = original._tag;
    node._layer = original._layer;
    node._activeSelf = original._activeSelf;
    node._position = original._position;
    node._rotation = original._rotation;
    node._scale = original._scale;
    twins.emplace_back(const_cast<Node*>(&original), &node);
    for (Component* component : original._components) {
        // Doomed components, and doomed children below, get no twin, so a reference to one still
        // points at the original.
        if (component->_doomed) continue;
        Component& twin = MakeComponent(node, component->GetTypeInfo(), nullptr);
        twin._enabled = component->_enabled;
        twins.emplace_back(component, &twin);
    }
    for (const Node* child : original._children) {
        if (!child->_doomed) CopyNode(*child, &node, nullptr, twins);
    }
    return node;
}

void NodeBuilder::BringToLife(const Placement& placement) {
    // OnAttach runs for all the components before a node is activated, so each finds the whole
    // tree built and filled in.
    for (const Made& made : _made) made.Target->CallHook(&Component::OnAttach);

    std::vector<Component*> activated;
    activated.reserve(_made.size());
    for (const Ref<Node>& root : _roots) {
        // Placed before activation, so that OnCreate and OnEnable see the final position.
        if (placement.Position) root->SetPosition(*placement.Position);
        if (placement.Rotation) root->SetRotation(*placement.Rotation);
        root->SpreadActive(activated);
    }
    // Comes after all the roots have spread their flags, so the first OnCreate already finds the
    // other roots' activity settled.
    for (Component* component : activated) component->RefreshLife();
}

}  // namespace platform
