/*
 * Replaces six sound lists with copies of another asset's; what they held before is lost, and
 * later changes to the source do not carry over.
 */
#include "services/content/CharacterAudioData.h"

void CharacterAudioData::Clone(const CharacterAudioData& characterAudioData) {
    JumpSounds = characterAudioData.JumpSounds;
    LandSounds = characterAudioData.LandSounds;
    PowerupStartedSounds = characterAudioData.PowerupStartedSounds;
    HitObjectSounds = characterAudioData.HitObjectSounds;
    ChangeLaneSounds = characterAudioData.ChangeLaneSounds;
    SlideSounds = characterAudioData.SlideSounds;
}
