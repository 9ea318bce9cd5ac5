/*
 * Presents one pack in a panel that slides in or appears at once, and slides and fades away on
 * closing. Both ways of showing first clear the last pack with StopPresenting, then Present sets
 * the texts, picks the video and requests the pictures. The arrival of picture 0 sets things
 * moving: a pack with several pictures goes to the slideshow, one with a single picture to its
 * video. Setup must have run before a pack is shown, since it finds the parts that all this uses.
 */
#include "shop/ShopViewPackDetails.h"

#include "app/startup/Services.h"
#include "app/util/StringExtension.h"
#include "platform/device/StreamedVideoPlayer.h"
#include "platform/render/Texture.h"
#include "platform/text/Text.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "shop/DownloadService.h"
#include "shop/ShopFade.h"
#include "shop/ShopVideo.h"
#include "ui/BrackenUIButton.h"

namespace {

constexpr float kSlideDistance = 100;
constexpr float kSlideSeconds = 0.2f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kSecondsPerPicture = 5;
constexpr float kVideoPrepareDelay = 2;
constexpr float kVideoPlayDelay = 1;
constexpr std::string_view kBullet = "•";

}  // namespace

void ShopViewPackDetails::OnCreate() {
    _vimeoPlayer = GetNode().Add<StreamedVideoPlayer>();
    _vimeoPlayer->VideoScreen = Find("Video");
    _vimeoPlayer->AutoPlay = false;
}

void ShopViewPackDetails::Setup() {
    _canvasGroup = Get<CanvasGroup>();
    _canvasGroup->Alpha = 0;
    _rectTransform = Get<RectTransform>();
    // The laid-out position serves until ShopView sets another when it refreshes the banner.
    ResetStartPosition(_rectTransform->AnchoredPosition().x, _rectTransform->AnchoredPosition().y, 0);

    _closeButton = Find<BrackenUIButton>("CloseButton");
    _title = Find<Text>("Title");
    _details = Find<Text>("Details/Viewport/Content/Details");
    _icon = Find<RawImage>("Icon");
    _videoTexture = Find<RawImage>("Video");
    _detailsRect = Find<ScrollView>("Details");
    _scrollbar = Find<Slider>("Details/Slider");
    _iconCanvasGroup = _icon->Get<CanvasGroup>();
    _loadingCanvasGroup = Find<CanvasGroup>("Loading");
    _videoPlayerOutput = _videoTexture->Get<CanvasGroup>();
    _iconCanvasGroup->Alpha = 0;

    _scrollbar->ValueChanged.Add(this, &ShopViewPackDetails::HandleScrollBarChanged);
    _detailsRect->ValueChanged.Add(this, &ShopViewPackDetails::HandleDetailsScrollChanged);
    _videoPlayerOutput->Alpha = 0;
    GetNode().SetActive(false);
}

void ShopViewPackDetails::ResetStartPosition(float x, float y, float z) {
    _targetPosition = {x, y, z};
    _startPosition = _targetPosition - kUp * kSlideDistance;
}

void ShopViewPackDetails::Show(const BrackenIAP& IAPData) {
    StopPresenting();
    _rectTransform->SetAnchoredPosition(_startPosition);
    Tween::AnchorMove(_rectTransform, _targetPosition, kSlideSeconds).Eased(Ease::InOutQuad);
    ShopFade(_canvasGroup, 1, kSlideSeconds);
    Present(IAPData, true);
}

void ShopViewPackDetails::ForceShow(const BrackenIAP& iAP, bool showCloseButton) {
    StopPresenting();
    _rectTransform->SetAnchoredPosition(_targetPosition);
    _canvasGroup->Alpha = 1;
    for (const std::string& name : iAP.storeImages) Log::Info("What is store image path {} {}", iAP.storeFolder, name);
    Present(iAP, showCloseButton);
}

// The panel may be open or closing, and nothing of the last pack may run on into the next.
void ShopViewPackDetails::StopPresenting() {
    // Makes picture callbacks already under way compare unequal, so they add nothing to the new
    // pack's list.
    ++_showing;
    // Ends the slideshow before _images is cleared, as it divides by that list's size.
    StopRoutines();
    Tween::KillAll(_rectTransform);
    // A closing fade left running would switch the panel off and report it closed while the new
    // pack is up.
    Tween::KillAll(_canvasGroup);
    // Until its first picture arrives the pack shows its spinner, not an empty frame.
    ShopSetAlpha(_iconCanvasGroup, 0);
    ShopSetAlpha(_loadingCanvasGroup, 1);
    ShopSetAlpha(_videoPlayerOutput, 0);
    if (_videoPlayer) _videoPlayer->Stop();
    _images.clear();
    _icon->Texture = nullptr;
}

void ShopViewPackDetails::Present(const BrackenIAP& pack, bool showCloseButton) {
    GetNode().SetActive(true);
    _closeButton->GetNode().SetActive(showCloseButton);
    _closeButton->Setup();
    if (showCloseButton) _closeButton->AddButtonPressedHandler(this, &ShopViewPackDetails::Close);

    _title->SetText(pack.storeTitle);
    _details->SetText(pack.storeDescription);
    _storeID = pack.storeId;
    LayoutBulletPoints();
    _detailsRect->SetVerticalNormalizedPosition(1);
    _scrollbar->SetValueWithoutNotify(1);

    _icon->GetNode().SetActive(true);
    // Before the pictures, since one from the cache arrives at once and what follows it depends on the video.
    ChooseVideo(pack.storeVideo);
    RequestPictures(pack);
}

void ShopViewPackDetails::LayoutBulletPoints() {
    // Cuts "Intro•A•B" into the intro, which stays in the main text, and two points, A and B. At
    // least one piece is needed for front().
    const std::vector<std::string> pieces = StringExtension::Split(_details->GetText(), kBullet);
    _details->SetText(pieces.front());
    // Destroyed at once rather than later, so that the old points are gone when the layout is
    // rebuilt below.
    for (const Ref<Node>& point : std::exchange(_bulletPoints, {})) point->DestroyImmediate();
    const Ref<Node> content = _details->GetNode().Parent();
    for (const std::string& piece : std::span(pieces).subspan(1)) {
        _bulletPoints.push_back(Instantiate(BulletPointPrefab, {content}));
        _bulletPoints.back()->Find<Text>("Holder/Text")->SetText(piece);
    }
    LayoutController::Rebuild(content);
}

void ShopViewPackDetails::RequestPictures(const BrackenIAP& pack) {
    for (int j = 0; j < pack.storeImageCount(); ++j) {
        const auto arrived = [this, j, hasMore = pack.storeImageCount() > 1,
                              showing = _showing](AssetPtr<Texture> picture) {
            if (showing != _showing) return;
            // Added before the slideshow can start, so that it finds at least one picture.
            _images.push_back(picture);
            if (j == 0) HandleFirstPicture(picture, hasMore);
        };
        Services::DownloadService()->DownloadShopImage(_storeID, Path(pack.storeFolder) / pack.storeImageAt(j),
                                                       {this, arrived});
    }
}

void ShopViewPackDetails::HandleFirstPicture(AssetPtr<Texture> picture, bool hasMore) {
    _icon->Texture = picture;
    ShopFade(_iconCanvasGroup, 1, kFadeSeconds);
    ShopFade(_loadingCanvasGroup, 0, kFadeSeconds);
    Run(hasMore ? ScrollThroughImages() : WaitAndPlayVideo());
}

void ShopViewPackDetails::ChooseVideo(const std::string& storeVideo) {
    // A name containing .mp4 is taken as a file in the streaming folder, and anything else is kept
    // as a Vimeo id. At least one of the two fields is therefore empty, and PlayVideo goes by the
    // local one.
    const bool local = storeVideo.find(".mp4") != storeVideo.npos;
    _localVideoURL = local ? Files::StreamingFolder() / storeVideo : "";
    _vimeoVideoID = local ? "" : storeVideo;
    if (!local) return Log::Info("Video to load is: {}", _vimeoVideoID);
    _videoPlayer = GetNode().GetOrAdd<VideoPlayer>();
    _videoPlayer->Looping = true;
    _videoPlayer->Url = _localVideoURL;
}

Routine ShopViewPackDetails::ScrollThroughImages() {
    if (!_vimeoVideoID.empty()) co_return;
    // Has no end of its own; StopPresenting ends it through StopRoutines.
    for (size_t index = 0;;) {
        co_await Seconds(kSecondsPerPicture);
        // Reads the size afresh, as pictures may still be arriving: with three the index runs 1,
        // 2, 0, and with one it stays 0.
        index = (index + 1) % _images.size();
        // The swap happens while the picture is invisible. Fading out and in takes 0.6 seconds, so
        // it is done well before the next turn 5 seconds on.
        ShopFade(_iconCanvasGroup, 0, kFadeSeconds).OnComplete(this, [this, next = _images[index]] {
            _icon->Texture = next;
            ShopFade(_iconCanvasGroup, 1, kFadeSeconds);
        });
    }
}

Routine ShopViewPackDetails::WaitAndPlayVideo() {
    Log::Info("Wait and play video");
    co_await Seconds(kVideoPrepareDelay);
    PlayVideo();
}

void ShopViewPackDetails::PlayVideo() {
    Log::Info("Play video");
    if (_localVideoURL.empty()) {
        // An id that is not a number plays nothing, and the picture stays.
        if (const auto id = StringExtension::ToNumber<int64_t>(_vimeoVideoID)) _vimeoPlayer->Play(*id);
        return;
    }
    ShopVideo::Connect(*_videoPlayer, *_videoTexture);
    _videoPlaybackRoutine = Run(WaitUntilVideoIsPlaying());
}

// With the 2 seconds in WaitAndPlayVideo and 1 here, a local video replaces the picture no sooner
// than 3 seconds after that arrived, and only once it plays.
Routine ShopViewPackDetails::WaitUntilVideoIsPlaying() {
    co_await ShopVideo::PlayAfter(_videoPlayer, kVideoPlayDelay);
    ShopFade(_iconCanvasGroup, 0, kFadeSeconds);
    ShopFade(_videoPlayerOutput, 1, kFadeSeconds);
}

void ShopViewPackDetails::HandleScrollBarChanged(float value) {
    _detailsRect->SetVerticalNormalizedPosition(value);
}

void ShopViewPackDetails::HandleDetailsScrollChanged(Vec2 position) {
    // Not notifying breaks a circle: the bar's handler would move the text, which could call this
    // again.
    _scrollbar->SetValueWithoutNotify(position.y);
}

void ShopViewPackDetails::Close() {
    if (_videoPlayer) _videoPlayer->Stop();
    _videoPlaybackRoutine.Stop();
    Tween::KillAll(_rectTransform);
    // Closing while still sliding in starts from the rest position, not from halfway.
    _rectTransform->SetAnchoredPosition(_targetPosition);
    Tween::AnchorMove(_rectTransform, _startPosition, kSlideSeconds).Eased(Ease::InOutQuad);
    // DetailsClosed is read only when the fade ends, so CloseDetails can silence it by clearing it
    // before closing.
    ShopFade(_canvasGroup, 0, kSlideSeconds).OnComplete(this, [this] {
        GetNode().SetActive(false);
        DetailsClosed();
    });
}

void ShopViewPackDetails::CloseDetails() {
    DetailsClosed = nullptr;
    Close();
}
