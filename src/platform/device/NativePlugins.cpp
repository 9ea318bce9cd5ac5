/*
 * Dispatches calls by class and method name through a table of functions with one signature. Call
 * runs the function at once and Post on a later frame, but both look it up immediately, so an
 * unknown name throws to the caller either way. Functions with a node to inform do their work
 * first and pass the outcome to Answer, which sends it on a later frame; their own result is
 * empty.
 */
#include "platform/device/NativePlugins.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "platform/device/UserFolders.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

using Arguments = NativePlugins::Arguments;
using Result = NativePlugins::Result;
using Method = Result (*)(const Arguments&);

Result Answer(const std::string& nodeName, const std::string& handler, bool success) {
    // Captures copies of the names, since the arguments may be gone by then. The node is looked up
    // only when the frame comes, so one that has vanished meanwhile gets no message.
    OnLaterFrame([=] {
        if (const Ref<Node> node = Scenes::FindNode(nodeName)) node->Send(handler, success ? "true" : "false");
    });
    return {};
}

// An unreadable file turns into empty bytes, which Gallery::Save refuses, so false covers a failed
// read as well as a failed write.
bool CopyToGallery(const Path& file) {
    return Gallery::Save(Files::Read(file).value_or(""), file.extension().string());
}

/// node, handler, title, message, yes and perhaps no.
Result ShowPopup(const Arguments& a) {
    // Ask blocks until the user has chosen. Too few arguments make at() throw std::out_of_range;
    // only the sixth may be missing.
    return Answer(a.at(0), a.at(1), Device::Ask(a.at(2), a.at(3), a.at(4), a.size() > 5 ? a[5] : ""));
}

/// file, new name, node, handler.
Result CopyToDownloads(const Arguments& a) {
    const std::optional<std::string> bytes = Files::Read(a.at(0));
    // filename() drops any folders from the new name, so "a/b.png" is stored as "b.png". An
    // unreadable source answers "false" without writing.
    return Answer(a.at(2), a.at(3), bytes && Files::Write(UserFolders::Downloads() / Path(a.at(1)).filename(), *bytes));
}

/// node, handler, file, type.
Result SaveToCameraRoll(const Arguments& a) {
    // The type is not used; the gallery takes the extension from the file's own name.
    return Answer(a.at(0), a.at(1), CopyToGallery(a.at(2)));
}

// There is no node to answer here, so a failure shows only in the log.
Result SaveMedia(const Arguments& a) {
    if (!CopyToGallery(a.at(0))) Log::Warning("Could not copy {} to the gallery", a[0]);
    return {};
}

// Returns an empty result instead of throwing, so that a caller of a known method carries on.
Result Unavailable(const Arguments&) {
    Log::Info("That native feature is unavailable");
    return {};
}

Result UserLocale(const Arguments&) {
    return Device::Locale();
}

Result DataFolder(const Arguments&) {
    return Files::DataFolder().string();
}

Method FindMethod(const std::string& className, const std::string& name) {
    // Built on the first call and then shared. Lambdas fit in the table only while they capture
    // nothing, because Method is a plain function pointer.
    static const std::map<std::string, std::map<std::string, Method>> kClasses = {
        {"com.brackenloft.bklocale.BKLocale", {{"GetLanguage", &UserLocale}, {"GetLocale", &UserLocale}}},
        {"com.brackenloft.nativeplugin.PopupManager", {{"ShowNativePopup", &ShowPopup}}},
        {"com.brackenloft.nativeplugin.NativeUtils",
         {
             {"CopyFileToDownloadsFolder", &CopyToDownloads},
             {"SaveImage", &SaveMedia},
             {"SaveVideo", &SaveMedia},
             {"SaveToCameraRoll", &SaveToCameraRoll},
             {"SendToPrinter", &Unavailable},
             {"ShowLoadingSpinner", &Unavailable},
             {"HideLoadingSpinner", &Unavailable},
             {"RequestCameraAccess", &Unavailable},
             {"RequestStorageAccess", [](const Arguments&) { return Result(); }},
             {"GetCameraOrientation", [](const Arguments&) { return Result(0); }},
             {"HasCameraAccess", [](const Arguments&) { return Result(false); }},
             {"HasStorageAccess", [](const Arguments&) { return Result(true); }},
             {"GetInternalFilesDir", &DataFolder},
             {"GetExternalFilesDir", &DataFolder},
             {"GetExternalStoragePublicDirectory", [](const Arguments&) { return Result(UserFolders::Pictures().string()); }},
         }},
    };
    const auto methods = kClasses.find(className);
    if (methods == kClasses.end()) throw std::runtime_error("There is no native class " + className);
    const auto method = methods->second.find(name);
    if (method == methods->second.end()) throw std::runtime_error(className + " has no method " + name);
    return method->second;
}

}  // namespace

Result NativePlugins::Call(const std::string& className, const std::string& method, const Arguments& arguments) {
    return FindMethod(className, method)(arguments);
}

void NativePlugins::Post(const std::string& className, const std::string& method, Arguments arguments) {
    OnLaterFrame([call = FindMethod(className, method), arguments = std::move(arguments)] {
        // The caller of Post has long returned and could not catch what the call throws, so it
        // runs under Guarded.
        Guarded("a native call", [&] { call(arguments); });
    });
}

Permission NativePlugins::RequestPermission(std::string_view name) {
    // A desktop program may write to its user's folders; the game has no use for any other permission.
    return name == "android.permission.WRITE_EXTERNAL_STORAGE" ? Permission::Granted : Permission::Denied;
}

}  // namespace platform
