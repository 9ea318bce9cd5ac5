#pragma once

#include "app/Game.h"

/// The methods of the game's native plug-in. An answer comes as a message to the node and handler that a call names.
class BK_AndroidNative {
public:
    using Text = const std::string&;

    static void ShowNativePopup(Text callbackGameObject, Text callbackHandler, Text title, Text message, Text yes, Text no);
    static void ShowNativePopup(Text callbackGameObject, Text callbackHandler, Text title, Text message, Text ok);
    static void CopyFileToDownloads(Text callbackGameObject, Text callbackHandler, Text pathToFileWithExtension, Text fileNameWithExtension);
    static void SaveImage(Text pathToFileWithExtension);
    static void SaveVideo(Text pathToFileWithExtension);
    static void SendToPrinter(Text pathToFileWithExtension);
    static void SaveToCameraRoll(Text callbackGameObject, Text callbackHandler, Text filePath, Text mimeType);
    static void ShowLoadingSpinner();
    static void HideLoadingSpinner();
    static void RequestCameraAccess();
    static void RequestCameraRollAccess();
    static int GetCameraOrientation();
    static bool HasCameraAccess();
    static bool HasCameraRollAccess();
    static std::string GetInternalFilesDir();
    static std::string GetExternalFilesDir();
    static std::string GetExternalStoragePublicDirectory();

    // Class names are given without the package. A call that fails is a warning, and gives 0, false or "".

    /// Returns at once; the method runs later.
    static void CallStatic(Text className, Text methodName, std::vector<std::string> args = {});
    static int CallStaticInt(Text className, Text methodName);
    static bool CallStaticBool(Text className, Text methodName);
    static std::string CallStaticString(Text className, Text methodName);
};
