/*
 * Loads and unloads the scenes behind the screens and tells the requester when each is done.
 * `LoadSceneLogged` stores a callback under the requested name and `OnSceneLoaded` finds it by the
 * loaded scene's own name, so the two must match; a failed load completes it with null. Along the
 * way, pictures of an arriving scene are read ahead, unused content is freed, and references to
 * screens that went with their scenes are cleared.
 */
#include "app/startup/Services.h"
#include "app/view/BaseView.h"
#include "app/view/ViewManager.h"
#include "platform/content/Assets.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "services/content/AddressablesService.h"

namespace Brackenloft::Framework {
namespace {

/// Starts reading the pictures that a node and those below it show. What is hidden may never show, and is left.
void ReadPicturesAhead(const Node& node) {
    // The node's own flag is enough: the walk starts at the roots and stops at a hidden node, so
    // the ancestors are known to be active.
    if (!node.ActiveSelf()) return;
    for (Component* const component : node.RawComponents()) {
        if (const auto* image = dynamic_cast<const Image*>(component); image && image->Sprite)
            image->Sprite->ReadAhead();
        if (const auto* raw = dynamic_cast<const RawImage*>(component); raw && raw->Texture) raw->Texture->ReadAhead();
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component); sprite && sprite->Picture)
            sprite->Picture->ReadAhead();
        if (const auto* particles = dynamic_cast<const ParticleSystem*>(component); particles && particles->Picture)
            particles->Picture->ReadAhead();
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component); mesh && mesh->SharedMaterial()) {
            if (Texture* const texture = mesh->SharedMaterial()->ShownTexture()) texture->ReadAhead();
        }
    }
    for (const Node* child : node.RawChildren()) ReadPicturesAhead(*child);
}

}  // namespace

Routine ViewManager::LoadScene(std::string sceneName, SceneCallback sceneLoadingComplete, bool additive,
                               bool useAddressables) {
    return LoadSceneLogged(std::move(sceneName), std::move(sceneLoadingComplete), additive, useAddressables, true);
}

Routine ViewManager::LoadQueuedScene(std::string sceneName, SceneCallback sceneLoadingComplete, bool additive,
                                     bool useAddressables) {
    // Set in a plain function, not in the coroutine, so the queue counts as busy from this call
    // on, before the load runs.
    _queuedSceneOpen = true;
    return LoadSceneLogged(std::move(sceneName), std::move(sceneLoadingComplete), additive, useAddressables, false);
}

Routine ViewManager::LoadSceneLogged(std::string sceneName, SceneCallback sceneLoadingComplete, bool additive,
                                     bool useAddressables, bool log) {
    if (log) Log::Info("Loading scene ::{}", sceneName);
    // Stored before the await, because the callback is looked up as soon as the scene arrives. A
    // second load of the same name in the meantime replaces it.
    _sceneLoadingCompleteCallback[sceneName] = std::move(sceneLoadingComplete);
    const SceneMode mode = additive ? SceneMode::Additive : SceneMode::Single;
    Ref<Scene> scene;
    if (useAddressables) {
        scene = co_await Services::Addressables()->LoadSceneAsync(sceneName, mode);
    } else {
        scene = co_await Scenes::LoadAsync(sceneName, mode);
    }
    // `WasSet` asks whether a scene was delivered, even if it has been unloaded since; a plain
    // test would take that for a failure and complete the load twice.
    if (scene.WasSet()) {
        if (log) Log::Info("Loaded scene ::{}", sceneName);
    } else {
        CompleteSceneLoad(sceneName, nullptr);
    }
}

void ViewManager::OnSceneLoaded(Ref<Scene> scene, SceneMode mode) {
    if (mode == SceneMode::Single) ForgetUnloadedScreens();
    // Content that nothing holds any more is freed here; whatever asks for it later reads it again.
    Assets::UnloadUnused();
    for (const Node* root : scene->RawRoots()) ReadPicturesAhead(*root);
    CompleteSceneLoad(scene->Name(), scene);
}

void ViewManager::CompleteSceneLoad(const std::string& sceneName, Ref<Scene> scene) {
    // Taken out before it runs, so the callback may request the same scene again without its new
    // entry being removed.
    const SceneCallback complete = _sceneLoadingCompleteCallback[sceneName];
    _sceneLoadingCompleteCallback.Remove(sceneName);
    complete(scene);
}

// A reference is set but empty once its object has been destroyed with its scene. Such a popup has
// no unload of its own to wait for, so the queue is released here; otherwise it would stay busy.
void ViewManager::ForgetUnloadedScreens() {
    std::erase_if(_currentOpenOverlays.Entries, [](const auto& entry) { return !entry.second; });
    if (_currentOpenPopup.WasSet() && !_currentOpenPopup) {
        _currentOpenPopup = nullptr;
        HandlePopupUnloaded();
    }
}

Routine ViewManager::UnloadScene(Ref<Scene> scene, Callback<> unloadComplete) {
    Log::Info("Unloading scene{}", scene->Name());
    co_await Scenes::UnloadAsync(scene);
    unloadComplete();
}

Routine ViewManager::UnloadViewScene(Ref<Scene> scene, Callback<> unloadComplete) {
    // Copied now, because the last log line runs after the scene is gone.
    const std::string sceneName = scene->Name();
    Log::Info("Unloading scene{}", sceneName);
    if (_currentOpenView) OnViewUnloaded.Raise(*_currentOpenView);

    Log::Info("Starting task, unloading scene{}", sceneName);
    co_await Services::Addressables()->UnloadSceneAsync(sceneName);
    // The first view came with the boot scene, of which the content service knows nothing.
    if (scene) co_await Scenes::UnloadAsync(scene);
    Log::Info("Unloaded scene{}", sceneName);
    // What the next view does not draw while it comes in belonged to this one.
    Texture::CountDrawsFromNow();
    // Reading the flag clears it, so a request to keep pictures covers one view change.
    if (std::exchange(_keepLeavingViewsPictures, false)) Texture::KeepDrawnBefore();
    unloadComplete();
}

}  // namespace Brackenloft::Framework
