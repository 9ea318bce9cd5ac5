/*
 * Moves the game from one view to the next, one move at a time. RequestView records the move and
 * hides the open view; once that is hidden, a loading view may cover the screen while the old
 * scene is unloaded and the new one loaded. ContinueLoadingView then makes the new view current,
 * and its ready event takes the cover off. The steps run in tasks and callbacks, so the target,
 * payload and flags of the move wait in members between them.
 */
#include "app/view/ViewManager.h"

#include "app/view/LoadingView.h"
#include "platform/render/Texture.h"

class TitleView;

namespace Brackenloft::Framework {

void ViewManager::Setup() {
    Scenes::Loaded().Add(this, &ViewManager::OnSceneLoaded);
}

void ViewManager::AppCompletedBootSequence() {
    if (const Ref<BaseView> first = Scenes::FindFirst<BaseView>()) {
        RequestView(first->GetNode().Name(), {}, /*trackHistory=*/true, /*withLoadingOverlay=*/true, /*additive=*/true);
    }
}

void ViewManager::RequestView(std::string_view name, Payload payload, bool trackHistory, bool withLoadingOverlay,
                              bool additive) {
    // A request made during a move is dropped, not queued.
    if (IsChangingView()) return Log::Info("Still loading previous scene. {}", name);
    // The requested scene name is compared with the type name of the open view, so a view's scene
    // must be named after its type.
    if (name.empty() || (_currentOpenView && name == _currentOpenViewName)) return;

    _targetView = name;
    _viewPayload = std::move(payload);
    _trackHistory = trackHistory;
    _showLoadingOverlay = withLoadingOverlay;
    _closeOverlaysOnSceneTransition = false;
    _viewHasHidden = false;

    if (_currentOpenView) {
        Log::Info("HIDE START");
        _currentOpenView->OnHideStart();
    } else if (GetActiveScene() == name) {
        // The scene is loaded already, as with the first view after booting, so its view is taken
        // over without a load or a history entry.
        ContinueLoadingView(Scenes::Active());
    } else {
        LoadTargetView(additive);
    }
}

void ViewManager::HandleViewHideComplete(BaseView& view, bool unloadView) {
    // The flag is set only by a call that passes the first two tests, so a stray call cannot use
    // it up, and a second report for the same move is ignored.
    if (&view != _currentOpenView.Get() || !IsChangingView() || std::exchange(_viewHasHidden, true)) return;
    view.OnHideComplete();
    OnViewClosed.Raise(view);
    if (_showLoadingOverlay) return RequestLoadingView();

    // With no earlier view left, the new scene replaces all others instead.
    const bool previousLoaded = static_cast<bool>(_previousOpenView);
    if (previousLoaded && unloadView) UnloadView(view);
    // With an earlier view still there, the load is additive. With none, it is additive only if
    // the caller wants this view kept.
    LoadTargetView(previousLoaded || !unloadView);
}

void ViewManager::UnloadView(BaseView& view) {
    RunTask(UnloadViewScene(view.GetNode().GetScene(), {}));
}

std::string ViewManager::GetActiveScene() const {
    return Scenes::Active() ? Scenes::Active()->Name() : "";
}

void ViewManager::LoadTargetView(bool additive) {
    // History is written before the load, while _currentOpenViewName still names the view being
    // left. The go-back override is dropped here too, so it does not carry over to the next view.
    if (_trackHistory) AddToHistory();
    _overrideGoBackCallback = {};
    RunTask(LoadScene(_targetView, {this, &ViewManager::ContinueLoadingView}, additive, /*useAddressables=*/true));
}

void ViewManager::ContinueLoadingView(Ref<Scene> scene) {
    const Ref<BaseView> view = GetItemInScene<BaseView>(scene);
    if (!view) return RecoverFromMissingView(scene);

    // The move is over before the view shows, because it may ask for the next one at once.
    _targetView.clear();
    _recovering = false;
    _previousOpenView = std::exchange(_currentOpenView, view);
    _previousOpenViewName = std::exchange(_currentOpenViewName, std::string(view->GetTypeName()));
    if (_previousOpenView) {
        Log::Info("Removing event from previous --> {}", _previousOpenView->GetNode().Name());
        // The manager stops listening to the view being left, so a late ready event from it cannot
        // take the cover off the new one.
        _previousOpenView->OnViewReady.Remove(this, &ViewManager::HandleViewReady);
    }

    // Listening starts before the view shows, because it may report ready from within OnShowStart.
    view->OnViewReady.Add(this, &ViewManager::HandleViewReady);
    view->Setup(*this);
    // The payload is taken out before the call, so a request made inside OnShowStart can store its
    // own for the next move.
    view->OnShowStart(std::exchange(_viewPayload, {}));
    OnViewOpened.Raise(*view);
    Scenes::SetActive(scene);
    // Under the cover, what the old view showed and the new one has not asked for makes room for what it has.
    if (_loadingView)
        Log::Info("Freed {} MB of pictures that the old view left behind", Texture::ReleaseLeftBehind() >> 20);
}

void ViewManager::RecoverFromMissingView(Ref<Scene> scene) {
    Log::Error("Tried to open a view scene that did not contain a view: {}", _targetView);
    if (scene) RunTask(UnloadScene(scene, {}));
    _viewPayload = {};
    // The first failure falls back to the title view. If that fails as well, the move is given up,
    // and the target is cleared first because HandleViewReady does nothing during a move. A view
    // that opens resets the flag.
    if (std::exchange(_recovering, true)) {
        _targetView.clear();
        return HandleViewReady();
    }
    _targetView = TypeName<TitleView>();
    _trackHistory = false;
    // While the cover is up the load has to be additive, since replacing the other scenes would
    // take the cover away too.
    LoadTargetView(/*additive=*/IsTransitionShowing());
}

void ViewManager::RequestLoadingView() {
    // A cover that is still up from the last move is used again instead of loading a second one.
    if (_loadingView) return LeaveCurrentView();
    RunTask(LoadScene(_overrideLoadingView, {this, &ViewManager::ContinueLoadingLoadingView}, /*additive=*/true,
                      /*useAddressables=*/false));
}

void ViewManager::ContinueLoadingLoadingView(Ref<Scene> scene) {
    if (!scene || scene->Name() != _overrideLoadingView) {
        LogDebug(fmt::format("Trying to move away from a scene that wasnt currently open{} {}",
                             scene ? scene->Name() : "", _currentOpenView ? _currentOpenView->GetNode().Name() : ""));
    }
    _loadingView = GetItemInScene<LoadingView>(scene);
    _loadingViewHiding = false;
    const Payload payload = std::exchange(_loadingViewVO, {});
    if (!_loadingView) {
        Log::Error("No loading view in the scene {}", _overrideLoadingView);
        if (scene) RunTask(UnloadScene(scene, {}));
        // Without a cover the move still goes on, only uncovered.
        return LeaveCurrentView();
    }
    _loadingView->Setup(*this);
    _loadingView->OnShowStart(payload);
}

void ViewManager::LoadingViewShowComplete(BaseView& view) {
    if (&view == _loadingView.Get() && IsChangingView()) LeaveCurrentView();
}

void ViewManager::LeaveCurrentView() {
    CloseAllPopups();
    // The list of overlays counts only for a move back; flag and list are both emptied, so the
    // next move starts without them.
    if (std::exchange(_closeOverlaysOnSceneTransition, false)) {
        CloseAllOverlays(std::exchange(_overlaysToCloseOnExitScene, {}));
    }
    Log::Info("Loading view show complete");
    // This needs an open view, whose scene goes first; the target is loaded only when the unload
    // has finished. That load is additive so that the cover's scene stays.
    RunTask(UnloadViewScene(_currentOpenView->GetNode().GetScene(), {this, [this] { LoadTargetView(true); }}));
}

void ViewManager::HandleViewReady() {
    // A view that has asked for the next one already leaves the cover on for it.
    if (IsChangingView()) return;
    // The exchange lets the cover start hiding once, however often the view reports ready.
    if (_loadingView && !std::exchange(_loadingViewHiding, true)) _loadingView->OnHideStart();
}

void ViewManager::LoadingViewHideComplete(BaseView& view) {
    if (&view == _loadingView.Get()) {
        RunTask(UnloadScene(view.GetNode().GetScene(), {}));
        // Shifting right by 20 divides by 1,048,576, so 52,428,800 is logged as 50.
        Log::Info("Freed {} MB of pictures that the new view does not show", Texture::ReleaseUndrawn() >> 20);
    }
    if (_currentOpenView) _currentOpenView->OnLoadingOverlayClosed();
}

void ViewManager::AddToHistory() {
    Log::Info("Add To History{}", _currentOpenViewName);
    std::vector<ViewHistoryItem>& history = _history.History;
    const bool returns = !history.empty() && history.back().ViewArrivedFrom == _targetView &&
                         history.back().View == _currentOpenViewName;
    // Moving forward to where the last move came from undoes that move: going from A to B stores
    // one entry, and asking for A from B removes it, so switching between two views does not make
    // the history grow.
    if (returns) return history.pop_back();

    ViewHistoryItem move{_targetView, _currentOpenViewName, {}};
    for (const auto& [name, overlay] : _currentOpenOverlays) move.OverlaysOpenOnEntry.push_back(name);
    history.push_back(std::move(move));
}

void ViewManager::GoBack() {
    if (IsTransitionShowing() || IsChangingView()) return;
    // A copy is called, because the callback may start a move that clears the member while it is
    // still running.
    if (_overrideGoBackCallback) return Callback<>(_overrideGoBackCallback)();
    if (_history.History.empty()) return LogDebug("History is empty");

    const ViewHistoryItem last = _history.History.back();
    _history.History.pop_back();
    // The entry is already removed, so one that does not lead to the open view is dropped and
    // nothing opens.
    if (last.View != _currentOpenViewName) return;
    RequestView(last.ViewArrivedFrom, {}, /*trackHistory=*/false, /*withLoadingOverlay=*/true, /*additive=*/true);
    // These are set after the request because RequestView clears the flag; set earlier, the
    // overlays would stay open.
    _overlaysToCloseOnExitScene = last.OverlaysOpenOnEntry;
    _closeOverlaysOnSceneTransition = true;
}

void ViewManager::LogDebug(std::string_view line) const {
    if (DEBUG) Log::Write(LogLevel::Info, line);
}

}  // namespace Brackenloft::Framework
