/*
 * Makes clips from Ogg bytes, and registers the loader that does so for catalogue entries of the
 * kind "sound".
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/OggDecoder.h"
#include "platform/content/Assets.h"
#include "platform/content/Catalogue.h"

namespace platform {
namespace {

AnyAssetPtr LoadClip(const CatalogueEntry& entry) {
    return AudioClip::FromOgg(Files::Read(entry.FullPath()).value_or(""));
}

const AssetLoader kLoader("sound", TypeName<AudioClip>(), &LoadClip);

}  // namespace

AssetPtr<AudioClip> AudioClip::FromOgg(std::string bytes) {
    const AssetPtr<AudioClip> clip = MakeAsset<AudioClip>();
    const std::optional<OggSummary> summary = OggDecoder::Summarise(bytes);
    // Checked before anything is stored, so a clip that is returned has both its bytes and its
    // length.
    if (!summary) return nullptr;
    clip->_ogg = std::move(bytes);
    clip->_length = static_cast<float>(summary->Seconds());
    return clip;
}

}  // namespace platform
