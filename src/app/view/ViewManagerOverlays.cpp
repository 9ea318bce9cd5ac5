/*
 * Keeps the open overlays: a request loads the overlay's scene, the loaded scene yields the
 * overlay, and closing unloads it again. An entry sits in `_loadingOverlays` until its scene
 * arrives and then moves to `_currentOpenOverlays`, so the two maps tell a pending overlay from an
 * open one. Both are keyed by the requested name, which must equal the overlay's type name,
 * because closing removes the entry by that.
 */
#include "app/view/BaseOverlay.h"
#include "app/view/ViewManager.h"
#include "ui/ordering/SetCanvasRenderOrderForOverlay.h"

namespace Brackenloft::Framework {

void ViewManager::RequestOverlay(std::string_view name, Payload payload,
                                 Callback<BaseOverlay&> overlaycreatedCallback) {
    const std::string key(name);
    if (const Ref<BaseOverlay>* open = _currentOpenOverlays.Find(key)) {
        LogDebug("Overlay is already open");
        return overlaycreatedCallback(**open);
    }

    // Read before the lookup below, which creates a missing entry. A second request while the
    // scene loads changes the waiting one and starts no second load: with an empty payload and a
    // new callback, the first payload stays and only the new callback runs.
    const bool loading = _loadingOverlays.Contains(key);
    Request<BaseOverlay>& request = _loadingOverlays[key];
    if (payload) {
        Log::Info("{}{}", request.ShowPayload ? "overwriting payload" : "Adding payload", key);
        request.ShowPayload = std::move(payload);
    }
    if (overlaycreatedCallback) request.Created = std::move(overlaycreatedCallback);
    if (loading) return;
    RunTask(LoadScene(key, {this, [this, key](Ref<Scene> scene) { ContinueLoadingOverlay(key, scene); }},
                      /*additive=*/true, /*useAddressables=*/false));
}

void ViewManager::ContinueLoadingOverlay(const std::string& name, Ref<Scene> scene) {
    // Copied out and removed first, so that a failed load leaves no entry behind and a later
    // request can load again.
    const Request<BaseOverlay> request = _loadingOverlays[name];
    _loadingOverlays.Remove(name);
    const Ref<BaseOverlay> overlay = GetItemInScene<BaseOverlay>(scene);
    if (!overlay) {
        Log::Error("Tried to load an overlay scene that did not contain an overlay: {}", name);
        if (scene) RunTask(UnloadScene(scene, {}));
        return;
    }

    _currentOpenOverlays[name] = overlay;
    overlay->Setup(*this);
    overlay->OnShowStart(request.ShowPayload);
    OnOverlayOpened.Raise(*overlay);
    request.Created(*overlay);
}

void ViewManager::RequestOverlayClose(std::string_view name) {
    const Ref<BaseOverlay>* open = _currentOpenOverlays.Find(std::string(name));
    if (!open) return LogDebug(fmt::format("Trying to close an overlay that isnt open {}", name));
    (*open)->OnHideStart();
}

void ViewManager::HandleOverlayReadyToBeClosed(BaseOverlay& overlay) {
    if (!overlay.IsShown()) return;
    OnOverlayClosed.Raise(overlay);
    RunTask(UnloadScene(overlay.GetNode().GetScene(), {}));
    _currentOpenOverlays.Remove(std::string(overlay.GetTypeName()));
}

void ViewManager::CloseAllOverlays(const std::vector<std::string>& excludeOveralysFromClosing) {
    // `GetOverlays` returns a copy, which this loop needs, since closing an overlay removes it
    // from the map.
    for (const Ref<BaseOverlay>& overlay : GetOverlays()) {
        const bool stays = std::ranges::count(excludeOveralysFromClosing, overlay->GetTypeName()) > 0;
        if (!stays) HandleOverlayReadyToBeClosed(*overlay);
    }
}

void ViewManager::BringOverlayToTop(Ref<BaseOverlay> overlay) {
    if (!overlay) return;
    const auto order = overlay->GetInChildren<SetCanvasRenderOrderForOverlay>();
    Log::Info("C? {}", order ? order->GetNode().Name() : "");
    if (order) order->Set();
}

std::vector<Ref<BaseOverlay>> ViewManager::GetOverlays() const {
    std::vector<Ref<BaseOverlay>> overlays;
    for (const auto& [name, overlay] : _currentOpenOverlays) overlays.push_back(overlay);
    return overlays;
}

}  // namespace Brackenloft::Framework
