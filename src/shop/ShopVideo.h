#pragma once

#include "app/Game.h"
#include "platform/render/VideoPlayer.h"
#include "platform/ui/RawImage.h"

/// Showing a pack's video in the interface.
namespace ShopVideo {

/// Gives the player a texture of the screen's size to play into, and has the screen show it.
void Connect(VideoPlayer& player, RawImage& screen);
/// Starts the player after `seconds`, and ends once it plays: with a bad video, never.
Routine PlayAfter(Ref<VideoPlayer> player, float seconds);

}  // namespace ShopVideo
