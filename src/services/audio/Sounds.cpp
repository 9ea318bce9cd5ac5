/*
 * Maps each sound name to an identical content key, built once on first use.
 */
#include "services/audio/Sounds.h"

const std::map<std::string, std::string>& SoundPaths::Paths() {
#define SOUND_PATH(name) {#name, #name},
    static const std::map<std::string, std::string> kPaths = {FOR_EACH_SOUND(SOUND_PATH)};
#undef SOUND_PATH
    return kPaths;
}
