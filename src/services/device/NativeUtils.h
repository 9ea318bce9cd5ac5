#pragma once

#include "app/startup/AbstractService.h"

namespace Brackenloft {

/// The device features that screens use. It remembers the callbacks of the latest request only.
class NativeUtils : public AbstractService {
public:
    using Text = const std::string&;
    using Bytes = std::optional<std::string_view>;

    static constexpr std::array Symbols = {"USES_NATIVE_UTILS"};

    void Setup() override {}
    void OnMessage(std::string_view message, std::string_view argument) override;

    // These call back before they return, and require `completeCallback`.
    void HasCameraRollAccess(Callback<> completeCallback, Callback<> failCallback = {});
    void HasCameraRollAccessAndRequest(Callback<> completeCallback, Callback<> failCallback = {});
    void HasCameraAccess(Callback<> completeCallback, Callback<> failCallback = {});
    void HasCameraAccessAndRequest(Callback<> completeCallback, Callback<> failCallback = {});
    void RequestCameraAccess();
    void RequestCameraRollAccess();

    // The texts are copy keys.
    void ShowNativePopup(Text title, Text body, Text ok, Text cancel, Callback<> completeCallback, Callback<> failCallback);
    void ShowNativePopup(Text body, Text ok, Text cancel, Callback<> completeCallback, Callback<> failCallback);
    void ShowNativePopup(Text body, Text ok, Callback<> completeCallback);

    void SavePDF(Text path, Text fileNameWithExtension, Callback<> completeCallback, Callback<> failCallback);
    // These keep the callbacks for an answer through `HandleNativeCallback`, but ask for none.
    void SaveToCameraRoll(Bytes byteArray, Text fileName, Text mimeType, Callback<> completeCallback, Callback<> failCallback);
    void SaveToCameraRoll(Bytes byteArray, Text fileName, Text mimeType, Text albumName, Callback<> completeCallback, Callback<> failCallback);
    void SaveExistingToCameraRoll(Text fileName, Text mimeType, Callback<> completeCallback, Callback<> failCallback);
    void SaveExistingToCameraRoll(Text fileName, Text mimeType, Text albumName, Callback<> completeCallback, Callback<> failCallback);

    void ShowLoadingSpinner();
    void HideLoadingSpinner();

    // The answers of the native side.
    void HandlePopupCallback(std::string_view callback);
    void PDFSaved(std::string_view response);
    void HandleNativeCallback(std::string_view allowed);

private:
    void Remember(Callback<> completeCallback, Callback<> failCallback);

    Callback<> _completeCallback;
    Callback<> _failCallback;

    PLATFORM_COMPONENT(NativeUtils, AbstractService, ())
};

}  // namespace Brackenloft
