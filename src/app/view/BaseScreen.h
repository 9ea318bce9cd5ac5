#pragma once

#include "app/framework/BrackenBehaviour.h"
#include "app/view/IView.h"
#include "app/view/ViewManager.h"

namespace Brackenloft::UI {
class BrackenUIButton;
}

namespace Brackenloft::Framework::View {

/// What views, popups and overlays share: their buttons by name, and shortcuts to other screens. A created callback
/// gets the screen as its own type: `RequestOverlay<Hud>({this, [](Hud& hud) { ... }})`.
class BaseScreen : public BrackenBehaviour, public IView {
public:
    void Setup(ViewManager& viewManager) override;

    /// Collects and sets up the active buttons.
    void GetAllButtons();
    /// Empty if there is none; on a popup that is a checked failure.
    virtual Ref<BrackenUIButton> GetButtonForName(const std::string& name) const;
    void DisableInputOnAllButtons();
    void EnableInputOnAllButtons();
    void GoBack() { _viewManager->GoBack(); }

    template <class T>
    void RequestView(Payload payload = {}, bool withLoadingOverlay = true) {
        _viewManager->RequestView<T>(std::move(payload), withLoadingOverlay);
    }
    template <class T, std::same_as<bool> Flag>
    void RequestView(Flag withLoadingOverlay) {
        _viewManager->RequestView<T>({}, withLoadingOverlay);
    }

    template <class T>
    void RequestOverlay(Payload payload = {}) {
        _viewManager->RequestOverlay<T>(std::move(payload));
    }
    template <class T>
    void RequestOverlay(std::type_identity_t<Callback<T&>> createdCallback) {
        _viewManager->RequestOverlay<T>({}, std::move(createdCallback));
    }
    template <class T>
    void RequestOverlay(Payload payload, std::type_identity_t<Callback<T&>> createdCallback) {
        _viewManager->RequestOverlay<T>(std::move(payload), std::move(createdCallback));
    }
    template <class T>
    void RequestOverlayClose() {
        _viewManager->RequestOverlayClose<T>();
    }

    template <class T>
    void RequestPopup(Payload payload = {}) {
        _viewManager->RequestPopup<T>(std::move(payload));
    }
    template <class T>
    void RequestPopup(std::type_identity_t<Callback<T&>> createdCallback) {
        _viewManager->RequestPopup<T>({}, std::move(createdCallback));
    }
    template <class T>
    void RequestPopup(Payload payload, std::type_identity_t<Callback<T&>> createdCallback) {
        _viewManager->RequestPopup<T>(std::move(payload), std::move(createdCallback));
    }
    template <class T>
    void RequestPopupClose() {
        _viewManager->RequestPopupClose<T>();
    }

    /// True from the end of its show until its hide begins.
    virtual bool IsShown() const = 0;

protected:
    Ref<ViewManager> _viewManager;
    OrderedMap<std::string, Ref<BrackenUIButton>> _buttonsInView;

    PLATFORM_COMPONENT(BaseScreen, BrackenBehaviour, ())
};

}  // namespace Brackenloft::Framework::View
