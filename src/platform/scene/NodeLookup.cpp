/*
 * Searches the tree of nodes, by path, name, type name or filter, down through the children or up
 * through the parents. Each search walks the child and component lists in order and leaves out
 * doomed parts by asking `Sees`. The filtered searches below a node also ask `Enters`, which
 * decides whether inactive children count.
 */
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

// A doomed node still sees its own parts, so that its last hooks can tidy up.
template <class Part>
bool Sees(const Node& node, const Part* part) {
    return !part->Doomed() || node.Doomed();
}

// Only the child's own flag is tested, so the node a search starts from is searched even when it
// is inactive.
bool Enters(const Node& node, const Node* child, Inactive inactive) {
    return Sees(node, child) && (inactive == Inactive::Include || child->ActiveSelf());
}

}  // namespace

// Takes one name off the path for each call. For "Arm/Hand" the name is "Arm" and the rest "Hand";
// the child then looks for "Hand" with an empty rest, and the empty path returns the node itself.
Ref<Node> Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);

    if (name == ".") return Find(rest);
    if (name == "..") return _parent ? _parent->Find(rest) : nullptr;
    for (Node* child : _children) {
        if (child->_name != name || !Sees(*this, child)) continue;
        // Siblings may share a name, so a match without the rest of the path below it does not end
        // the search.
        if (const Ref<Node> found = child->Find(rest)) return found;
    }
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view name) {
    for (Node* child : _children) {
        if (!Sees(*this, child)) continue;
        if (child->_name == name) return child;
        // A child's whole subtree comes before its next sibling, so a deep match under the first
        // child wins over a direct second child.
        if (const Ref<Node> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

Ref<Component> Node::Get(std::string_view typeName) const {
    for (Component* component : _components) {
        if (Sees(*this, component) && component->GetTypeInfo().IsA(typeName)) return component;
    }
    return nullptr;
}

Component* Node::FirstHere(Filter filter) const {
    for (Component* component : _components) {
        if (Sees(*this, component) && filter(component)) return component;
    }
    return nullptr;
}

std::vector<Component*> Node::AllHere(Filter filter) const {
    std::vector<Component*> found;
    for (Component* component : _components) {
        if (Sees(*this, component) && filter(component)) found.push_back(component);
    }
    return found;
}

Component* Node::FirstBelow(Filter filter, Inactive inactive) const {
    if (Component* found = FirstHere(filter)) return found;
    for (const Node* child : _children) {
        if (Component* found = Enters(*this, child, inactive) ? child->FirstBelow(filter, inactive) : nullptr)
            return found;
    }
    return nullptr;
}

void Node::CollectBelow(Filter filter, Inactive inactive, std::vector<Component*>& found) const {
    for (Component* component : _components) {
        // Adds to what `found` already holds, so that one list can gather the matches of several
        // roots.
        if (Sees(*this, component) && filter(component)) found.push_back(component);
    }
    for (const Node* child : _children) {
        if (Enters(*this, child, inactive)) child->CollectBelow(filter, inactive, found);
    }
}

Component* Node::FirstAbove(Filter filter) const {
    Component* const found = FirstHere(filter);
    // Starts with the node itself, and does not ask whether it or its ancestors are active.
    return found || !_parent ? found : _parent->FirstAbove(filter);
}

}  // namespace platform
