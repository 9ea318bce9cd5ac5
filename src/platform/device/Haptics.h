#pragma once

namespace platform {

enum class HapticPattern { Success, SoftImpact };

/// Vibration, which a desktop lacks.
class Haptics {
public:
    static void Play(HapticPattern pattern);
};

}  // namespace platform
