#include "app/view/AppStartup.h"

#include "app/util/AppConfig.h"
#include "app/util/BK_Globals.h"
#include "app/view/PicturesAhead.h"
#include "app/view/VideoWipeTransition.h"
#include "platform/device/Device.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "services/audio/SoundManager.h"
#include "services/save/GameData.h"

class TitleView;

namespace {

constexpr float kPageBlankSeconds = 0.3f;
constexpr float kPageFadeSeconds = 0.5f;
constexpr float kPageShownSeconds = 1;
constexpr float kSpinnerDelay = 1;
constexpr float kSpinnerFadeSeconds = 0.1f;
constexpr int kSmallScreenWidth = 1024;
constexpr int kSmallGraphicsMemoryMB = 256;

}  // namespace

void AppStartup::OnShowStart(const Payload& payload) {
    BaseView::OnShowStart(payload);
    for (const Ref<CanvasGroup>& page : SplashCanvasGroup) page->Alpha = 0;
    SpinnerCanvasGroup->Alpha = 0;
    SetupApp();
}

void AppStartup::SetupApp() {
    SetDefaultSettings();
    SetPlatform();
    ApplyConfig();
    ShowSplash();
}

// The window keeps its landscape shape and the tweens grow as they need, so of the device's settings only the sleep
// is left to forbid. The printed log already stops at warnings unless asked for more.
void AppStartup::SetDefaultSettings() {
    Device::SetScreenSleepAllowed(false);
    Services::Data()->SetCurrentAssetVariant(GetPlatform());
}

std::string AppStartup::GetPlatform() {
    const bool small =
        Device::GraphicsMemoryMB() <= kSmallGraphicsMemoryMB || Screen::WindowSize().x <= kSmallScreenWidth;
    return small ? "1x" : "2x";
}

void AppStartup::SetPlatform() {
    BK_Globals::PLATFORM_ID = BK_BuildPlatforms::GooglePlay;
    Log::Info("<color=orange>** Platform = Google Play</color>");
}

void AppStartup::ApplyConfig() {
    Time::SetTargetFrameRate(AppConfig::TARGET_LOW_FRAMERATE);
}

void AppStartup::ShowSplash() {
    Services::Sound()->BGChannel->Play(Sounds::mainMusicIntro);

    const Tween pages = Tween::Sequence(this).OnComplete(this, &AppStartup::LoadMonetisation);
    for (const Ref<CanvasGroup>& page : SplashCanvasGroup) {
        pages.Append(Tween::Fade(page, 1, kPageFadeSeconds).Eased(Ease::InOutQuad).Delay(kPageBlankSeconds));
        pages.Append(Tween::Fade(page, 0, kPageFadeSeconds).Eased(Ease::InOutQuad).Delay(kPageShownSeconds));
    }
    LoadingView::Spin(Spinner);
    Tween::Fade(SpinnerCanvasGroup, 1, kSpinnerFadeSeconds).Eased(Ease::InOutQuad).Delay(kSpinnerDelay);
    Run(ReadTitlePicturesAhead());
}

// The title shows its large pictures on its first frame, and more as it comes in: they are read while the splash
// plays, from its first blank moment on, which leaves the first frame to itself.
Routine AppStartup::ReadTitlePicturesAhead() {
    co_await Seconds(kPageBlankSeconds);
    if (!overrideTargetScene.empty()) co_return;
    _titlePictures = Brackenloft::Framework::SpritesNamedBy(TypeName<TitleView>());
    // The content service brings their sheets a frame or so later.
    co_await Until([this] {
        return std::ranges::all_of(_titlePictures.Sprites,
                                   [](const AssetPtr<Sprite>& sprite) { return sprite->GetTexture(); });
    });
    Brackenloft::Framework::ReadPicturesAhead(_titlePictures.Sprites);
}

void AppStartup::LoadMonetisation() {
    StartGame();
}

void AppStartup::StartGame() {
    _viewManager->SetOverrideLoadingView<VideoWipeTransition>();
    if (overrideTargetScene.empty()) return RequestView<TitleView>(/*withLoadingOverlay=*/false);
    _viewManager->RequestView(overrideTargetScene, overridePayload, /*trackHistory=*/true, /*withLoadingOverlay=*/true,
                              /*additive=*/true);
}
