/*
 * Works out a hero's sounds on first use, joining the base set with that of the current language,
 * and keeps the result for later calls.
 */
#include "services/content/CharacterData.h"

#include "app/startup/Services.h"
#include "localisation/CMS.h"

namespace {

// Fills a new asset, so neither source changes. Two base jump sounds and one localised give three,
// the base ones first.
AssetPtr<CharacterAudioData> CombineLists(const CharacterAudioData& baseSounds, const CharacterAudioData& localisedSounds) {
    using Data = CharacterAudioData;
    const AssetPtr<Data> combined = MakeAsset<Data>();
    // A list added to `CharacterAudioData` must be named here too, or it stays empty in the
    // combined set.
    for (const auto list : {&Data::JumpSounds, &Data::LandSounds, &Data::PowerupStartedSounds, &Data::HitObjectSounds, &Data::ChangeLaneSounds, &Data::SlideSounds, &Data::CharacterCheerSounds, &Data::VehicleFlyIntro, &Data::VehicleIdle}) {
        std::vector<AssetReference>& sounds = *combined.*list;
        sounds = baseSounds.*list;
        sounds.insert(sounds.end(), (localisedSounds.*list).begin(), (localisedSounds.*list).end());
    }
    return combined;
}

}  // namespace

AssetPtr<CharacterAudioData> CharacterData::GetLocalisedAudioData() {
    if (CombinedLocalisedAudioData) return CombinedLocalisedAudioData;
    const std::string language = Services::CMS() ? Services::CMS()->GetCurrentLanguage() : "";
    const auto localised = std::ranges::find(LocalisedAudioData, language, &LocalisedCharacterAudio::Locale);
    const bool canCombine = CharacterAudioData && localised != LocalisedAudioData.end() && localised->CharacterAudioData;
    // Without a match the base asset itself is kept, not a copy, so a change to the result would
    // change the base. If that is null, the next call tries again.
    CombinedLocalisedAudioData = canCombine ? CombineLists(*CharacterAudioData, *localised->CharacterAudioData) : CharacterAudioData;
    return CombinedLocalisedAudioData;
}
