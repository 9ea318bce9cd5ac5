/*
 * Logs the requested pattern instead of playing it.
 */
#include "platform/device/Haptics.h"

#include "platform/core/Log.h"

namespace platform {

void Haptics::Play(HapticPattern pattern) {
    Log::Info("Haptics are unavailable: {}", pattern == HapticPattern::Success ? "success" : "soft impact");
}

}  // namespace platform
