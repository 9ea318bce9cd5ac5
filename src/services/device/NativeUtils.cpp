/*
 * Puts callbacks on top of the native calls. Access checks know their answer at once and run a
 * callback before they return. Popups and the PDF copy store their callbacks, pass this node's
 * name with a handler name, and get the answer later through OnMessage. There is one stored pair
 * for all of them, so a new request replaces the callbacks of one still waiting.
 */
#include "services/device/NativeUtils.h"

#include "app/startup/Services.h"
#include "localisation/CMS.h"
#include "platform/device/NativePlugins.h"
#include "services/device/BK_AndroidNative.h"

namespace {

// These names go out with a request and come back as the message, so OnMessage has to compare
// against the same constants.
constexpr const char* kPopupHandler = "HandlePopupCallback";
constexpr const char* kPdfHandler = "PDFSaved";
constexpr const char* kNativeHandler = "HandleNativeCallback";

// Runs exactly one of the two. The complete callback is checked first, so its absence shows up
// even when access is denied.
void ReportAccess(bool allowed, const Callback<>& completeCallback, const Callback<>& failCallback) {
    Check(static_cast<bool>(completeCallback), "an access check needs its complete callback");
    allowed ? completeCallback() : failCallback();
}

// An empty key skips the lookup, so a popup may leave a text out.
std::string Translate(const std::string& key) {
    return key.empty() ? "" : Services::CMS()->GetText(key);
}

}  // namespace

void NativeUtils::HasCameraRollAccess(Callback<> completeCallback, Callback<> failCallback) {
    ReportAccess(BK_AndroidNative::HasCameraRollAccess(), completeCallback, failCallback);
}

void NativeUtils::HasCameraRollAccessAndRequest(Callback<> completeCallback, Callback<> failCallback) {
    // The answer is used straight away, and anything other than Granted counts as a refusal.
    const Permission answer = NativePlugins::RequestPermission("android.permission.WRITE_EXTERNAL_STORAGE");
    ReportAccess(answer == Permission::Granted, completeCallback, failCallback);
}

void NativeUtils::HasCameraAccess(Callback<> completeCallback, Callback<> failCallback) {
    ReportAccess(BK_AndroidNative::HasCameraAccess(), completeCallback, failCallback);
}

void NativeUtils::HasCameraAccessAndRequest(Callback<> completeCallback, Callback<> failCallback) {
    HasCameraAccess(std::move(completeCallback), std::move(failCallback));
}

void NativeUtils::RequestCameraAccess() {
    BK_AndroidNative::RequestCameraAccess();
}

void NativeUtils::RequestCameraRollAccess() {
    BK_AndroidNative::RequestCameraRollAccess();
}

// Sets both together, so that the answer to one request cannot run half of an older pair.
void NativeUtils::Remember(Callback<> completeCallback, Callback<> failCallback) {
    _completeCallback = std::move(completeCallback);
    _failCallback = std::move(failCallback);
}

void NativeUtils::ShowNativePopup(Text title, Text body, Text ok, Text cancel, Callback<> completeCallback, Callback<> failCallback) {
    // Stored before the native call, so that the callbacks are in place whenever the answer
    // arrives.
    Remember(completeCallback, failCallback);
    BK_AndroidNative::ShowNativePopup(GetNode().Name(), kPopupHandler, Translate(title), Translate(body), Translate(ok), Translate(cancel));
}

void NativeUtils::ShowNativePopup(Text body, Text ok, Text cancel, Callback<> completeCallback, Callback<> failCallback) {
    ShowNativePopup("", body, ok, cancel, completeCallback, failCallback);
}

void NativeUtils::ShowNativePopup(Text body, Text ok, Callback<> completeCallback) {
    _completeCallback = std::move(completeCallback);
    BK_AndroidNative::ShowNativePopup(GetNode().Name(), kPopupHandler, "", Translate(body), Translate(ok));
}

void NativeUtils::SavePDF(Text path, Text fileNameWithExtension, Callback<> completeCallback, Callback<> failCallback) {
    Remember(completeCallback, failCallback);
    // With the path "docs" and the name "a.pdf", the source is "docs/a.pdf" and the copy is named
    // "a.pdf". The path should have no slash at its end.
    BK_AndroidNative::CopyFileToDownloads(GetNode().Name(), kPdfHandler, path + "/" + fileNameWithExtension, fileNameWithExtension);
}

void NativeUtils::SaveToCameraRoll(Bytes byteArray, Text fileName, Text, Callback<> completeCallback, Callback<> failCallback) {
    Remember(completeCallback, failCallback);
    // A null `byteArray` writes no file. `fileName` is used as the path just as it is given.
    if (byteArray) Files::Write(fileName, *byteArray);
}

void NativeUtils::SaveToCameraRoll(Bytes byteArray, Text fileName, Text mimeType, Text, Callback<> completeCallback, Callback<> failCallback) {
    SaveToCameraRoll(byteArray, fileName, mimeType, completeCallback, failCallback);
}

void NativeUtils::SaveExistingToCameraRoll(Text, Text, Callback<> completeCallback, Callback<> failCallback) {
    Remember(completeCallback, failCallback);
}

void NativeUtils::SaveExistingToCameraRoll(Text, Text, Text, Callback<> completeCallback, Callback<> failCallback) {
    Remember(completeCallback, failCallback);
}

void NativeUtils::ShowLoadingSpinner() {
    BK_AndroidNative::ShowLoadingSpinner();
}

void NativeUtils::HideLoadingSpinner() {
    BK_AndroidNative::HideLoadingSpinner();
}

// A message with any other name is ignored.
void NativeUtils::OnMessage(std::string_view message, std::string_view argument) {
    if (message == kPopupHandler) HandlePopupCallback(argument);
    if (message == kPdfHandler) PDFSaved(argument);
    if (message == kNativeHandler) HandleNativeCallback(argument);
}

// Takes two forms of answer, words or button numbers. Mind the numbers: "0" is the first button
// and completes, "1" is the second and fails. Any other text runs neither callback.
void NativeUtils::HandlePopupCallback(std::string_view callback) {
    Log::Info("HandlePopupCallback::: {}", callback);
    if (callback == "true" || callback == "0") _completeCallback();
    if (callback == "false" || callback == "1") _failCallback();
}

// Only the exact words count; any other response leaves both callbacks unrun.
void NativeUtils::PDFSaved(std::string_view response) {
    if (response == "true") _completeCallback();
    if (response == "false") _failCallback();
}

// Stricter than the handlers above: whatever is not "true", even an empty answer, counts as a
// refusal.
void NativeUtils::HandleNativeCallback(std::string_view allowed) {
    allowed == "true" ? _completeCallback() : _failCallback();
}
