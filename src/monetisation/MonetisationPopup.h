#pragma once

#include "app/Game.h"

namespace platform {
class CanvasGroup;
class RectMask;
class RawImage;
class Text;
class Texture;
}  // namespace platform

namespace Avenor::MonetisationManager {

class MonetisationAgeGate;
class MonetisationGenericPopup;
class MonetisationManager;

/// The module's own layer over everything: it shows an offer's picture and description, and the module's error and
/// success panels, built from its templates when they are needed. It is no view of the game's view framework.
class MonetisationPopup : public Component {
public:
    Ref<MonetisationAgeGate> AgeGate;
    Ref<MonetisationGenericPopup> ErrorPopup;
    Ref<MonetisationGenericPopup> SuccessPopup;

    void Setup(Ref<MonetisationManager> manager) { _manager = manager; }
    void SetManager(Ref<MonetisationManager> manager) { _manager = manager; }
    /// Shows the picture in the file at `imagePath` and the module's text of `popupDescription`, if there is one.
    void Load(const std::string& iapBundleID, const Path& imagePath, const std::string& popupDescription,
              Callback<> closedCallback);
    /// The game's copy texts of the two keys. Nothing happens while an error panel is open.
    void ShowErrorPopup(const std::string& error_heading, const std::string& error_body, Callback<> closedCallback);
    bool IsShowingPopup() const;
    void LoadErrorPopup();
    void LoadSuccessPopup();
    void OpenPrivacyPolicy();
    void AgeGateClosed();
    void CloseButtonClicked();

private:
    void OnCreate() override;
    void ShowPopupPanel();
    void Show();
    void Hide();
    void HideComplete();
    void EnableButtons() { _buttonsEnabled = true; }
    Ref<MonetisationGenericPopup> LoadPanel(const char* key) const;

    Ref<CanvasGroup> _overlay;
    Ref<Node> _panel;
    Ref<RawImage> _popupImage;
    Ref<Text> _descriptionText;
    Ref<RectMask> _imageMask;
    AssetPtr<Texture> _texture;
    bool _buttonsEnabled = false;
    Callback<> _closedCallback;
    std::string _iapBundleID;
    Ref<MonetisationManager> _manager;

    PLATFORM_COMPONENT(MonetisationPopup, Component, (AgeGate))
};

}  // namespace Avenor::MonetisationManager
