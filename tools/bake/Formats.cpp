/*
 * Maps the name of a source's format to the function that bakes it, in one table that is searched
 * from top to bottom. The version beside each name ends up in the hash of the cached result, and
 * the flag tells whether the sources that it mentions may count as well.
 */
#include "bake/Formats.h"

#include "bake/data/DataBaker.h"
#include "bake/data/ShopCopyObject.h"
#include "bake/image/ImageBaker.h"
#include "bake/model/ModelBaker.h"
#include "bake/sound/SoundBaker.h"
#include "bake/track/KitBaker.h"

namespace bake {
namespace {

// Whatever may hold or show a model changes with the way that models are built and drawn.
constexpr int kModelVersion = 8;

/// For files that only serve others.
void BakeNothing(const Source&, const Sources&, Output&) {}

constexpr int kTileVersion = 1;
/// Sprites carry the outline that they are drawn in.
constexpr int kSpriteVersion = 3;

// Sums carry a shared change to each format that it touches: raising kTileVersion to 2 takes
// kit.yaml from 9 to 10. The parts may only grow, since a sum that comes round again would bring
// back old results.
constexpr Format kFormats[] = {
    {"scene.yaml", 1, false, BakeScene},
    {"template.yaml", 1, false, BakeTemplate},
    {"record.yaml", 7, false, BakeRecord},
    {"csv", 1, false, BakeCopySheet},
    {"shopcopy.yaml", 1, true, BakeShopCopy},
    {"font.yaml", 1, false, BakeFont},
    {"model.yaml", kModelVersion, true, BakeModel},
    {"picture.yaml", kModelVersion + kSpriteVersion, true, BakePicture},
    {"tile.yaml", kTileVersion, false, BakeTileSet},
    {"kit.yaml", kModelVersion + kTileVersion, true, BakeKit},
    {"svg", kModelVersion + kSpriteVersion, true, BakeSprite},
    {"base.svg", 1, false, BakeNothing},
    {"png", 1 + kSpriteVersion, false, BakeSprite},
    {"texture.svg", kModelVersion, true, BakeTexture},
    {"texture.png", 1, false, BakeTexture},
    {"streaming", kModelVersion, true, BakeStreamedFile},
    {"abc", 2, false, BakeTune},
    {"sound.yaml", 1, false, BakeSoundRecipe},
    {"ogg", 1, false, BakeRecording},
    {"glb", 1, false, BakeAsItIs},
    {"ttf", 1, false, BakeAsItIs},
    {"mp4", 1, false, BakeAsItIs},
    {"webm", 1, false, BakeAsItIs},
    {"txt", 1, false, BakeAsItIs},
    {"json", 1, false, BakeAsItIs},
};

}  // namespace

// The whole name has to match, so "base.svg" never ends up as "svg".
const Format* FindFormat(std::string_view name) {
    for (const Format& format : kFormats) {
        if (format.name == name) return &format;
    }
    return nullptr;
}

}  // namespace bake
