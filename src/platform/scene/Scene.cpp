/*
 * Loads, unloads and searches scenes on top of the state that `World` holds. A load reads the
 * authored data, creates an empty scene, has one `NodeBuilder` fill it and then raises the event.
 * Searches by tag or path go through the loaded scenes in order and then the kept nodes, stopping
 * at the first match.
 */
#include "platform/scene/Scene.h"

#include "platform/content/Assets.h"
#include "platform/core/FrameNotes.h"
#include "platform/scene/NodeBuilder.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

// Visits the active nodes that are not doomed, depth first, until `visit` returns true.
bool AnyActive(std::span<Node* const> nodes, const std::function<bool(Node&)>& visit) {
    // An inactive or doomed node hides its whole subtree, since its children are visited only
    // after it passes.
    return std::ranges::any_of(nodes, [&](Node* node) {
        return node->ActiveInHierarchy() && !node->Doomed() && (visit(*node) || AnyActive(node->RawChildren(), visit));
    });
}

void VisitActive(const std::function<bool(Node&)>& visit) {
    for (const auto& scene : World::Get().Loaded) {
        if (AnyActive(scene->RawRoots(), visit)) return;
    }
    AnyActive(World::Get().Kept.RawRoots(), visit);
}

}  // namespace

std::vector<Ref<Node>> Scene::Roots() const {
    return {_roots.begin(), _roots.end()};
}

Ref<Scene> Scenes::Load(std::string_view key, SceneMode mode) {
    const FrameNotes::Scope note("scene built", key);
    // Read before anything is unloaded, so a failed load leaves the present scenes as they were.
    const AssetPtr<SceneData> data = Assets::Load<SceneData>(key);
    if (!data) return nullptr;
    if (mode == SceneMode::Single) {
        // `All` returns a list of its own, which matters here because `Unload` takes scenes out of
        // `World::Loaded` during the loop.
        for (const Ref<Scene>& other : All()) Unload(other);
    }

    const Ref<Scene> scene = CreateEmpty(std::string(key));
    // A destroy hook that asked for the active scene during the unloading may have created one,
    // and that would otherwise stay active.
    if (mode == SceneMode::Single) SetActive(scene);
    NodeBuilder builder(*data);
    // All roots go through one builder before any field is read, so a field in one root can refer
    // to a node in another.
    for (const AssetPtr<Template>& root : data->Roots) builder.Build(root->Data(), nullptr, scene.Get());
    builder.ReadFields();
    builder.BringToLife({});
    Loaded().Raise(scene, mode);
    return scene;
}

Pending<Ref<Scene>> Scenes::LoadAsync(std::string key, SceneMode mode) {
    return Pending<Ref<Scene>>::Later([key, mode] { return Load(key, mode); });
}

Ref<Scene> Scenes::CreateEmpty(std::string name) {
    return World::Get().AddScene(std::move(name));
}

void Scenes::Unload(Ref<Scene> scene) {
    if (scene) World::Get().RemoveScene(*scene);
}

Pending<bool> Scenes::UnloadAsync(Ref<Scene> scene) {
    return Pending<bool>::Later([scene] {
        // Taken when the task runs, and before `Unload`, because removing a scene expires it.
        const bool loaded = scene != nullptr;
        Unload(scene);
        return loaded;
    });
}

Event<Ref<Scene>, SceneMode>& Scenes::Loaded() {
    return World::Get().SceneLoaded;
}

std::vector<Ref<Scene>> Scenes::All() {
    std::vector<Ref<Scene>> all;
    for (const auto& scene : World::Get().Loaded) all.emplace_back(scene.get());
    return all;
}

Ref<Scene> Scenes::Find(std::string_view name) {
    for (const auto& scene : World::Get().Loaded) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Ref<Scene> Scenes::Active() {
    // With no active scene, `AddScene` makes the new one active, so the next call returns the same
    // scene.
    return World::Get().Active ? World::Get().Active : CreateEmpty("Untitled");
}

void Scenes::SetActive(Ref<Scene> scene) {
    if (scene) World::Get().Active = scene;
}

Ref<Scene> Scenes::OfCreator() {
    const World::RunningHook& hook = World::Get().Hook;
    const AnyRef routineOwner = Routines::CurrentOwner();
    // Hooks and routines can nest. If the routine owner is still the one noted when the hook
    // began, the hook is the inner of the two; if it has changed, a routine is running inside the
    // hook and its owner counts as the creator.
    const bool hookIsInnermost = hook.Of && hook.OuterRoutineOwner == routineOwner;
    const Ref<Component> creator = hookIsInnermost ? hook.Of : routineOwner.As<Component>();
    const Ref<Scene> scene = creator ? creator->GetNode().GetScene() : nullptr;
    return scene && scene != Kept() ? scene : Active();
}

void Scenes::KeepAcrossScenes(NodeRef node) {
    Move(node, Kept());
}

Ref<Scene> Scenes::Kept() {
    return World::Get().Kept;
}

void Scenes::Move(NodeRef node, Ref<Scene> scene) {
    node->SetParent(nullptr);
    // Tested again after `SetParent`, since a node that is gone or dying must not be linked into a
    // scene.
    if (!node || node->_dying) return;
    Scene& target = *scene;
    node->Unlink();
    node->Link(nullptr, &target);
}

std::vector<Ref<Node>> Scenes::AllRoots() {
    std::vector<Ref<Node>> roots;
    const auto add = [&](const Scene& scene) {
        for (Node* root : scene.RawRoots()) {
            // Inactive roots are included; `FindFirst` and `FindAll` test for activity themselves.
            if (!root->Doomed()) roots.emplace_back(root);
        }
    };
    for (const auto& scene : World::Get().Loaded) add(*scene);
    add(World::Get().Kept);
    return roots;
}

Ref<Node> Scenes::FindWithTag(std::string_view tag) {
    Ref<Node> found;
    VisitActive([&](Node& node) { return node.Tag() == tag && (found = node); });
    return found;
}

Ref<Node> Scenes::FindNode(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    Ref<Node> found;
    // For "Arm/Hand", an "Arm" without a "Hand" leaves `found` empty, so the walk goes on to the
    // next "Arm". Without a slash the rest is empty and `Find` returns the node itself.
    VisitActive([&](Node& node) { return node.Name() == path.substr(0, slash) && (found = node.Find(rest)); });
    return found;
}

int Scenes::NodeCount() {
    return World::Get().NodeCount;
}

}  // namespace platform
