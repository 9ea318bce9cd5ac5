#pragma once

#include "app/startup/AbstractService.h"
#include "app/view/Payload.h"
#include "app/view/ViewHistory.h"

namespace Brackenloft::Framework {

namespace View {
class BaseOverlay;
class BasePopup;
class BaseView;
class LoadingView;
}  // namespace View

/// Moves the player between screens, each a scene named after its type: one current view, changed behind a loading
/// view; popups, one at a time from a queue; and any number of overlays. To request or close a screen by type, a
/// forward declaration of the type is enough.
class ViewManager : public AbstractService {
public:
    using ViewEvent = Event<BaseView&>;
    using OverlayEvent = Event<BaseOverlay&>;
    using PopupEvent = Event<BasePopup&>;

    /// Switches the diagnostic log lines on.
    bool DEBUG = true;
    ViewEvent OnViewOpened, OnViewClosed, OnViewUnloaded;
    OverlayEvent OnOverlayOpened, OnOverlayClosed;
    PopupEvent OnPopupOpened, OnPopupClosed;

    void Setup() override;
    /// Takes the view of the boot scene as the first one.
    void AppCompletedBootSequence();

    // Views.

    /// Dropped while another move is under way.
    void RequestView(std::string_view name, Payload payload, bool trackHistory, bool withLoadingOverlay, bool additive);
    template <class T>
    void RequestView(Payload payload = {}, bool withLoadingOverlay = true) {
        RequestView(TypeName<T>(), std::move(payload), true, withLoadingOverlay, true);
    }
    /// A view that keeps its scene passes false, and later calls `UnloadView`.
    void HandleViewHideComplete(BaseView& view, bool unloadView);
    void UnloadView(BaseView& view);
    Ref<BaseView> CurrentView() const { return _currentOpenView; }
    std::string GetActiveScene() const;
    /// The type name of the view before the current one; empty if there was none.
    const std::string& GetPreviousScene() const { return _previousOpenViewName; }
    /// From a request until its view is the current one.
    bool IsChangingView() const { return !_targetView.empty(); }

    // Loading views.

    /// Holds for every later move.
    template <class T>
    void SetOverrideLoadingView() {
        _overrideLoadingView = TypeName<T>();
    }
    /// For the next loading view only.
    void SetLoadingViewVO(Payload payload) { _loadingViewVO = std::move(payload); }
    /// Keeps what the current view draws on the device while the next one is shown, for a view that the player comes
    /// back to from the next, so that its return need not read its pictures again.
    void KeepPicturesOfCurrentView() { _keepLeavingViewsPictures = true; }
    bool IsTransitionShowing() const { return static_cast<bool>(_loadingView); }
    void LoadingViewShowComplete(BaseView& view);
    void LoadingViewHideComplete(BaseView& view);

    // Going back.

    void GoBack();
    /// Replaces the back action until the next view starts loading.
    void OverrideGoBack(Callback<> callback) { _overrideGoBackCallback = std::move(callback); }

    // Popups.

    void RequestPopup(std::string_view name, Payload payload, Callback<BasePopup&> createdPopupCallback);
    template <class T>
    void RequestPopup(Payload payload = {}) {
        RequestPopup(TypeName<T>(), std::move(payload), {});
    }
    template <class T>
    void RequestPopup(Payload payload, std::type_identity_t<Callback<T&>> created) {
        RequestPopup(TypeName<T>(), std::move(payload), ForBase<BasePopup>(std::move(created)));
    }
    void RequestPopupClose(std::string_view name);
    template <class T>
    void RequestPopupClose() {
        RequestPopupClose(TypeName<T>());
    }
    void HandlePopupReadyToBeClosed(BasePopup& popup);
    /// Empties the queue and closes the open popup without its animation.
    void CloseAllPopups();
    void ClearPopupQueue();
    bool ArePopupsShowing() const { return static_cast<bool>(_currentOpenPopup); }
    /// From the moment a popup starts loading until the last one queued behind it has gone.
    bool ArePopupsShowingOrQueued() const { return _queuedSceneOpen; }
    template <class T>
    Ref<T> GetPopup() const {
        return _currentOpenPopup.As<T>();
    }
    /// A popup whose scene is loading counts as queued.
    bool IsPopupShowingOrQueued(std::string_view name) const;
    template <class T>
    bool IsPopupShowingOrQueued() const {
        return IsPopupShowingOrQueued(TypeName<T>());
    }

    // Overlays.

    /// If it is open already, the callback runs at once and the payload is dropped.
    void RequestOverlay(std::string_view name, Payload payload, Callback<BaseOverlay&> overlaycreatedCallback);
    template <class T>
    void RequestOverlay(Payload payload = {}) {
        RequestOverlay(TypeName<T>(), std::move(payload), {});
    }
    template <class T>
    void RequestOverlay(Payload payload, std::type_identity_t<Callback<T&>> created) {
        RequestOverlay(TypeName<T>(), std::move(payload), ForBase<BaseOverlay>(std::move(created)));
    }
    /// Ignored while the overlay is still loading.
    void RequestOverlayClose(std::string_view name);
    template <class T>
    void RequestOverlayClose() {
        RequestOverlayClose(TypeName<T>());
    }
    void HandleOverlayReadyToBeClosed(BaseOverlay& overlay);
    /// Closes, without animation, all but those of the given type names.
    void CloseAllOverlays(const std::vector<std::string>& excludeOveralysFromClosing = {});
    template <class T>
    void CloseAllOverlaysOfBaseType() {
        for (const Ref<BaseOverlay>& overlay : GetOverlays()) {
            if (const Ref<T> match = overlay.As<T>()) HandleOverlayReadyToBeClosed(*match);
        }
    }
    template <class T>
    void BringOverlayToTop() {
        BringOverlayToTop(GetOverlay<T>());
    }
    int OverlayCount() const { return static_cast<int>(_currentOpenOverlays.size()); }
    /// In the order they were opened.
    std::vector<Ref<BaseOverlay>> GetOverlays() const;
    template <class T>
    Ref<T> GetOverlay() const {
        for (const auto& entry : _currentOpenOverlays) {
            if (const Ref<T> match = entry.second.As<T>()) return match;
        }
        return nullptr;
    }
    template <class T>
    bool IsOverlayShowing() const {
        return static_cast<bool>(GetOverlay<T>());
    }

private:
    /// What waits for a popup or an overlay while its scene is queued or loading.
    template <class Kind>
    struct Request {
        std::string Name;
        Payload ShowPayload;
        Callback<Kind&> Created;
    };
    using SceneCallback = Callback<Ref<Scene>>;

    template <class Base, class T>
    static Callback<Base&> ForBase(Callback<T&> created) {
        if (!created) return {};
        return [created](Base& screen) { created(dynamic_cast<T&>(screen)); };
    }
    /// The first active screen of that kind in a scene.
    template <class T>
    static Ref<T> GetItemInScene(Ref<Scene> scene) {
        if (!scene) return nullptr;
        for (const Ref<Node>& root : scene->Roots()) {
            if (const Ref<T> found = root->GetInChildren<T>()) return found;
        }
        return nullptr;
    }

    void LoadTargetView(bool additive);
    void ContinueLoadingView(Ref<Scene> scene);
    void RecoverFromMissingView(Ref<Scene> scene);
    void RequestLoadingView();
    void ContinueLoadingLoadingView(Ref<Scene> scene);
    void LeaveCurrentView();
    void HandleViewReady();
    void AddToHistory();

    bool IsPopupOpen(std::string_view name) const;
    void OpenNextPopup();
    void ContinueLoadingPopup(Ref<Scene> scene);
    void HandlePopupUnloaded();
    void ContinueLoadingOverlay(const std::string& name, Ref<Scene> scene);
    void BringOverlayToTop(Ref<BaseOverlay> overlay);

    /// The callback runs once: before the scene's objects start, or with nothing if the load failed.
    Routine LoadScene(std::string sceneName, SceneCallback sceneLoadingComplete, bool additive, bool useAddressables);
    /// As `LoadScene`, for the popup queue: marks it busy, and logs nothing.
    Routine LoadQueuedScene(std::string sceneName, SceneCallback sceneLoadingComplete, bool additive,
                            bool useAddressables);
    Routine LoadSceneLogged(std::string sceneName, SceneCallback sceneLoadingComplete, bool additive,
                            bool useAddressables, bool log);
    Routine UnloadScene(Ref<Scene> scene, Callback<> unloadComplete);
    /// Raises `OnViewUnloaded` first.
    Routine UnloadViewScene(Ref<Scene> scene, Callback<> unloadComplete);
    void ForgetUnloadedScreens();
    void OnSceneLoaded(Ref<Scene> scene, SceneMode mode);
    void CompleteSceneLoad(const std::string& sceneName, Ref<Scene> scene);
    void LogDebug(std::string_view line) const;

    OrderedMap<std::string, SceneCallback> _sceneLoadingCompleteCallback;

    Ref<BaseView> _currentOpenView;
    std::string _currentOpenViewName;
    Ref<BaseView> _previousOpenView;
    std::string _previousOpenViewName;

    // The move under way.
    std::string _targetView;
    Payload _viewPayload;
    bool _trackHistory = false;
    bool _showLoadingOverlay = false;
    bool _viewHasHidden = false;
    bool _recovering = false;
    bool _closeOverlaysOnSceneTransition = false;
    /// On a move back, the overlays that stay; all others close.
    std::vector<std::string> _overlaysToCloseOnExitScene;

    Ref<LoadingView> _loadingView;
    bool _loadingViewHiding = false;
    std::string _overrideLoadingView = "LoadingView";
    Payload _loadingViewVO;
    bool _keepLeavingViewsPictures = false;

    ViewHistory _history;
    Callback<> _overrideGoBackCallback;

    std::deque<Request<BasePopup>> _queuedPopups;
    std::optional<Request<BasePopup>> _loadingPopup;
    /// From the moment a popup starts loading until its scene is gone again.
    bool _queuedSceneOpen = false;
    Ref<BasePopup> _currentOpenPopup;

    OrderedMap<std::string, Request<BaseOverlay>> _loadingOverlays;
    OrderedMap<std::string, Ref<BaseOverlay>> _currentOpenOverlays;

    PLATFORM_COMPONENT(ViewManager, AbstractService, (DEBUG))
};

}  // namespace Brackenloft::Framework
