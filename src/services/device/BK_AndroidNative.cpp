/*
 * Forwards each method to a class of the Android plug-in by name. Calls without a result are
 * posted through CallStatic, and those with one wait for it in CallForResult. Both add the package
 * to the class name and turn an exception into a warning, so a plug-in failure does not reach the
 * caller.
 */
#include "services/device/BK_AndroidNative.h"

#include "platform/device/NativePlugins.h"

namespace {

constexpr const char* kPackage = "com.brackenloft.nativeplugin.";
constexpr const char* kPopups = "PopupManager";
constexpr const char* kUtils = "NativeUtils";

// The caller cannot tell a failed call from a real 0, false or empty string, except by the warning
// in the log.
template <class T>
T CallForResult(const std::string& className, const std::string& methodName) {
    try {
        // `T` must be the type the plug-in method really returns: std::get throws on any other,
        // which ends in the warning and the default value too.
        return std::get<T>(NativePlugins::Call(kPackage + className, methodName));
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
        return T{};
    }
}

}  // namespace

void BK_AndroidNative::CallStatic(Text className, Text methodName, std::vector<std::string> args) {
    try {
        // Only a failure to post is caught here. The method runs after this returns, so its own
        // failure does not show up at this point.
        NativePlugins::Post(kPackage + className, methodName, std::move(args));
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
    }
}

int BK_AndroidNative::CallStaticInt(Text className, Text methodName) {
return CallForResult<int>(className, methodName);
}

bool BK_AndroidNative::CallStaticBool(Text className, Text methodName) {
return CallForResult<bool>(className, methodName);
}

std::string BK_AndroidNative::CallStaticString(Text className, Text methodName) {
return CallForResult<std::string>(className, methodName);
}

// Arguments go by position, so their order is part of the contract with the plug-in. This form
// sends six strings, the one-button form five.
void BK_AndroidNative::ShowNativePopup(Text callbackGameObject, Text callbackHandler, Text title, Text message, Text yes, Text no) {
CallStatic(kPopups, "ShowNativePopup", {callbackGameObject, callbackHandler, title, message, yes, no});
}

void BK_AndroidNative::ShowNativePopup(Text callbackGameObject, Text callbackHandler, Text title, Text message, Text ok) {
CallStatic(kPopups, "ShowNativePopup", {callbackGameObject, callbackHandler, title, message, ok});
}

// Here the file comes first and the callback pair last, the reverse of SaveToCameraRoll and the
// popups.
void BK_AndroidNative::CopyFileToDownloads(Text callbackGameObject, Text callbackHandler, Text pathToFileWithExtension, Text fileNameWithExtension) {
CallStatic(kUtils, "CopyFileToDownloadsFolder", {pathToFileWithExtension, fileNameWithExtension, callbackGameObject, callbackHandler});
}

void BK_AndroidNative::SaveImage(Text pathToFileWithExtension) {
CallStatic(kUtils, "SaveImage", {pathToFileWithExtension});
}

void BK_AndroidNative::SaveVideo(Text pathToFileWithExtension) {
CallStatic(kUtils, "SaveVideo", {pathToFileWithExtension});
}

void BK_AndroidNative::SendToPrinter(Text pathToFileWithExtension) {
CallStatic(kUtils, "SendToPrinter", {pathToFileWithExtension});
}

void BK_AndroidNative::SaveToCameraRoll(Text callbackGameObject, Text callbackHandler, Text filePath, Text mimeType) {
CallStatic(kUtils, "SaveToCameraRoll", {callbackGameObject, callbackHandler, filePath, mimeType});
}

void BK_AndroidNative::ShowLoadingSpinner() {
CallStatic(kUtils, "ShowLoadingSpinner");
}

void BK_AndroidNative::HideLoadingSpinner() {
CallStatic(kUtils, "HideLoadingSpinner");
}

void BK_AndroidNative::RequestCameraAccess() {
CallStatic(kUtils, "RequestCameraAccess");
}

// The plug-in calls this storage access, both here and in HasCameraRollAccess, so the method names
// differ on the two sides.
void BK_AndroidNative::RequestCameraRollAccess() {
CallStatic(kUtils, "RequestStorageAccess");
}

// Gives 0 if the call fails, the same as a real answer of 0.
int BK_AndroidNative::GetCameraOrientation() {
return CallStaticInt(kUtils, "GetCameraOrientation");
}

bool BK_AndroidNative::HasCameraAccess() {
return CallStaticBool(kUtils, "HasCameraAccess");
}

bool BK_AndroidNative::HasCameraRollAccess() {
return CallStaticBool(kUtils, "HasStorageAccess");
}

std::string BK_AndroidNative::GetInternalFilesDir() {
return CallStaticString(kUtils, "GetInternalFilesDir");
}

std::string BK_AndroidNative::GetExternalFilesDir() {
return CallStaticString(kUtils, "GetExternalFilesDir");
}

std::string BK_AndroidNative::GetExternalStoragePublicDirectory() {
return CallStaticString(kUtils, "GetExternalStoragePublicDirectory");
}
