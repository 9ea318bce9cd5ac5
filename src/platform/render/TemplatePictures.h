#pragma once

#include "platform/core/Routine.h"
#include "platform/render/Texture.h"
#include "platform/scene/Template.h"

namespace platform {

/// The sprites, materials and pictures that the shown objects of a copy of `original` would draw: those its fields
/// name, leaving out what is authored inactive unless `hiddenToo`, for a copy that shows its hidden parts later on.
/// Loading a sprite asks for its sheet, which may come on a later frame.
std::vector<AnyAssetPtr> PicturesOf(const Template& original, bool hiddenToo = false);

/// Starts reading the pictures of `pictures`, as `Texture::ReadAhead` does. False while a sprite's sheet is still on
/// its way; asked again, it reads those that came meanwhile.
bool ReadPicturesAhead(const std::vector<AnyAssetPtr>& pictures, bool inPerspective, SendAhead send = SendAhead::Soon);
/// Asks so each frame until every sprite's sheet has come. Its owner holds `pictures` until they are drawn.
Routine ReadPicturesAheadAsTheyCome(const std::vector<AnyAssetPtr>& pictures, bool inPerspective,
                                    SendAhead send = SendAhead::Soon);

}  // namespace platform
