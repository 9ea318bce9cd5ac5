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
    clip->_ogg = std::move(bytes);
    const OggDecoder decoder(clip->_ogg);
    if (!decoder.Valid()) return nullptr;
    clip->_length = static_cast<float>(decoder.Seconds());
    return clip;
}

}  // namespace platform
