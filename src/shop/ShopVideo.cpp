/*
 * Points a video player and a screen at one render texture, and starts playback after a delay.
 */
#include "shop/ShopVideo.h"

#include "platform/render/RenderTexture.h"
#include "platform/ui/RectTransform.h"

void ShopVideo::Connect(VideoPlayer& player, RawImage& screen) {
    const glm::ivec2 size = screen.GetRectTransform().Size();
    screen.Texture = player.Target = MakeAsset<RenderTexture>(size.x, size.y);
}

Routine ShopVideo::PlayAfter(Ref<VideoPlayer> player, float seconds) {
    co_await Seconds(seconds);
    player->Play();
    // The pack panel reveals its screen only after this.
    co_await Until([player] { return player->IsPlaying(); });
}
