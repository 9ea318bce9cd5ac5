#pragma once

#include <string>

#include "platform/core/Event.h"

namespace platform {

/// The app's identity, and what it may know and ask of the device it runs on.
class Device {
public:
    static constexpr const char* kProductName = "Dovorave Davoda";
    static constexpr const char* kAppIdentifier = "com.brackenloft.dovoravedavoda";
    static std::string AppVersion();
    /// The developer console's switch in "platform.json" stands in for a debug build.
    static bool IsDebugBuild();

    /// The user's locale, such as "en_GB" or "zh_Hant_TW".
    static std::string Locale();
    static int SystemMemoryMB();
    /// The picture shares the system's memory, as on a phone.
    static int GraphicsMemoryMB() { return SystemMemoryMB(); }
    /// Logical pixels an inch.
    static float Dpi();
    /// Whether any network but the loopback is up. It sends nothing.
    static bool IsNetworkReachable();
    static void SetScreenSleepAllowed(bool allowed);

    /// A random GUID in lower case: 32 digits, or 8-4-4-4-12 with dashes.
    static std::string NewGuid(bool dashes = false);

    /// The address that the app was started with; may be empty.
    static std::string LaunchAddress();
    /// Raised for an address that reaches the app while it runs.
    static Event<const std::string&>& AddressReceived();
    /// Opens an http(s) address in the browser. False, with a log line, if that did not happen.
    static bool OpenAddress(const std::string& address);

    /// Shows a system dialog and waits for it: true for `yes`. Without `no` it has one button. False if none can be
    /// shown.
    static bool Ask(const std::string& title, const std::string& message, const std::string& yes,
                    const std::string& no = {});
};

}  // namespace platform
