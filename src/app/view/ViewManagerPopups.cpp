/*
 * Runs popups one after another: a request waits in `_queuedPopups`, moves to `_loadingPopup`
 * while its scene loads, and ends up in `_currentOpenPopup`. `_queuedSceneOpen` stays set through
 * the loading, the showing and the unloading, so a request made meanwhile only joins the queue. A
 * closed, failed or cancelled popup leads to `HandlePopupUnloaded`, which frees the slot and
 * starts the next.
 */
#include "app/view/BasePopup.h"
#include "app/view/ViewManager.h"

namespace Brackenloft::Framework {

void ViewManager::RequestPopup(std::string_view name, Payload payload, Callback<BasePopup&> createdPopupCallback) {
    if (!IsPopupShowingOrQueued(name)) {
        _queuedPopups.push_back({std::string(name), std::move(payload), std::move(createdPopupCallback)});
        if (!_queuedSceneOpen) OpenNextPopup();
        return;
    }

    LogDebug("Trying to open a popup that is already queued to be opened");
    if (IsPopupOpen(name)) return createdPopupCallback(*_currentOpenPopup);
    const auto queued = std::ranges::find(_queuedPopups, name, &Request<BasePopup>::Name);
    // Neither open nor in the queue leaves only the loading popup, so `_loadingPopup` holds a
    // value here. The callbacks are chained, first requester first; the payload of the repeated
    // request isn't used.
    Request<BasePopup>& waiting = queued == _queuedPopups.end() ? *_loadingPopup : *queued;
    waiting.Created = [first = waiting.Created, createdPopupCallback](BasePopup& popup) {
        first(popup);
        createdPopupCallback(popup);
    };
}

bool ViewManager::IsPopupOpen(std::string_view name) const {
    return _currentOpenPopup && _currentOpenPopup->GetTypeName() == name;
}

bool ViewManager::IsPopupShowingOrQueued(std::string_view name) const {
    return IsPopupOpen(name) || (_loadingPopup && _loadingPopup->Name == name) ||
           std::ranges::count(_queuedPopups, name, &Request<BasePopup>::Name) > 0;
}

void ViewManager::OpenNextPopup() {
    if (_queuedPopups.empty()) return LogDebug("No popups left to open in queue");
    _loadingPopup = std::move(_queuedPopups.front());
    _queuedPopups.pop_front();
    RunTask(LoadQueuedScene(_loadingPopup->Name, {this, &ViewManager::ContinueLoadingPopup}, /*additive=*/true,
                            /*useAddressables=*/false));
}

void ViewManager::ContinueLoadingPopup(Ref<Scene> scene) {
    // Empty if all popups were closed while it loaded.
    const std::optional<Request<BasePopup>> request = std::exchange(_loadingPopup, std::nullopt);
    const Ref<BasePopup> popup = GetItemInScene<BasePopup>(scene);
    // A scene whose request was cleared is unloaded unseen, and the queue goes on to popups
    // requested since.
    if (!request || !popup) {
        if (request) Log::Error("Tried to load an overlay scene that did not contain an overlay: {}", request->Name);
        if (scene) Scenes::UnloadAsync(scene);
        return HandlePopupUnloaded();
    }

    _currentOpenPopup = popup;
    popup->Setup(*this);
    popup->OnShowStart(request->ShowPayload);
    OnPopupOpened.Raise(*popup);
    request->Created(*popup);
}

void ViewManager::RequestPopupClose(std::string_view name) {
    if (!IsPopupOpen(name)) return;
    Log::Info("{0} ({1}) name: {1}", _currentOpenPopup->GetNode().Name(), name);
    _currentOpenPopup->OnHideStart();
}

void ViewManager::HandlePopupReadyToBeClosed(BasePopup& popup) {
    // A popup that is no longer current is ignored, so a repeated call doesn't unload its scene
    // twice.
    if (&popup != _currentOpenPopup.Get()) return;
    OnPopupClosed.Raise(popup);
    // Cleared before the unload starts, so the same popup can be requested again while its old
    // scene goes; it then waits in the queue.
    _currentOpenPopup = nullptr;
    RunTask(UnloadScene(popup.GetNode().GetScene(), {this, &ViewManager::HandlePopupUnloaded}));
}

void ViewManager::HandlePopupUnloaded() {
    _queuedSceneOpen = false;
    OpenNextPopup();
}

void ViewManager::CloseAllPopups() {
    ClearPopupQueue();
    if (_currentOpenPopup) HandlePopupReadyToBeClosed(*_currentOpenPopup);
}

void ViewManager::ClearPopupQueue() {
    _queuedPopups.clear();
    _loadingPopup.reset();
}

}  // namespace Brackenloft::Framework
