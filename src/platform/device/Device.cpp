/*
 * Answers questions about the app and its machine from the runtime's options, the settings, SDL,
 * the environment and the system's network interfaces. Calls that need a desktop session test the
 * Interactive option first; without it they use a fixed value, do nothing or report failure.
 */
#include "platform/device/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <random>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/device/DeviceSettings.h"
#include "platform/net/Http.h"

namespace platform {
namespace {

constexpr const char* kFallbackLocale = "en_GB";
constexpr float kUsualDpi = 96;

// Kept as a runtime system, so that those who listen and those who raise reach the same event
// through Device::AddressReceived.
struct AppShell : System {
    Event<const std::string&> AddressReceived;
};

std::string UserLocale() {
    // The order is the usual precedence of these variables, and an empty one counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

std::string Device::AppVersion() {
    return DOVORAVE_VERSION;
}

bool Device::IsDebugBuild() {
    return DeviceSettings::Get().DebugServer;
}

std::string Device::Locale() {
    std::string locale = Runtime::Options().Locale.empty() ? UserLocale() : Runtime::Options().Locale;
    // Cuts the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE". Without either,
    // find_first_of gives npos and the whole text stays.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::ranges::replace(locale, '-', '_');
    // Tested after the cut, so that "C.UTF-8" also ends up here.
    if (locale.empty() || locale == "C" || locale == "POSIX") return kFallbackLocale;

    // A phone names the Chinese script; a desktop leaves it to the region.
    if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO") return locale.insert(2, "_Hant");
    // Position 2 is just behind "zh": "zh_CN" becomes "zh_Hans_CN", and a bare "zh" becomes
    // "zh_Hans".
    if (locale == "zh" || locale == "zh_CN" || locale == "zh_SG") return locale.insert(2, "_Hans");
    return locale;
}

int Device::SystemMemoryMB() {
    return SDL_GetSystemRAM();
}

float Device::Dpi() {
    float dpi = 0;
    if (!Runtime::Options().Interactive || SDL_GetDisplayDPI(0, nullptr, nullptr, &dpi) != 0 || dpi <= 0)
        dpi = kUsualDpi;
    // Converts from window pixels to logical ones: 96 dpi with a logical height of 1080 in a
    // window 720 high gives 144.
    return dpi * Screen::Height() / Screen::WindowSize().y;
}

bool Device::IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // One running interface other than the loopback is enough.
        reachable |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return reachable;
}

void Device::SetScreenSleepAllowed(bool allowed) {
    if (!Runtime::Options().Interactive) return;
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

std::string Device::NewGuid(bool dashes) {
    std::random_device random;
    std::uniform_int_distribution<uint64_t> bits;
    // Version 4, variant 1.
    const uint64_t high = (bits(random) & ~0xF000ull) | 0x4000;
    // The shift leaves 62 random bits, and setting bit 63 makes the top two "10", so the 17th
    // digit is 8, 9, a or b.
    const uint64_t low = bits(random) >> 2 | 1ull << 63;
    std::string guid = fmt::format("{:016x}{:016x}", high, low);
    if (dashes) {
        // Goes from the back, so that an inserted dash does not move the places still to come.
        for (const size_t at : {20, 16, 12, 8}) guid.insert(at, "-");
    }
    return guid;
}

std::string Device::LaunchAddress() {
    return Runtime::Options().LaunchAddress;
}

Event<const std::string&>& Device::AddressReceived() {
    return Runtime::Get<AppShell>().AddressReceived;
}

bool Device::OpenAddress(const std::string& address) {
    // The tests run from left to right, so SDL is handed nothing but a web address, and only in an
    // interactive run.
    if (Http::IsWebAddress(address) && Runtime::Options().Interactive && SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("Did not open the address {}", address);
    return false;
}

bool Device::Ask(const std::string& title, const std::string& message, const std::string& yes, const std::string& no) {
    constexpr int kYes = 1;
    const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, yes.c_str()},
                                                {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()}};
    // With an empty `no` the count of 1 hides the second button, though the array still holds it.
    const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, nullptr, title.c_str(), message.c_str(),
                                    no.empty() ? 1 : 2,         buttons, nullptr};
    int pressed = 0;
    // Whatever ends the dialog other than the `yes` button counts as a refusal.
    if (Runtime::Options().Interactive && SDL_ShowMessageBox(&box, &pressed) == 0) return pressed == kYes;
    Log::Warning("Cannot show the dialog \"{}\"", message);
    return false;
}

}  // namespace platform
