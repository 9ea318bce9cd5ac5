#pragma once

#include "shop/BrackenIAPData.h"

namespace platform {
class CanvasGroup;
class RawImage;
class RectTransform;
class ScrollView;
class Slider;
class StreamedVideoPlayer;
class Text;
class Texture;
class VideoPlayer;
}  // namespace platform

namespace Brackenloft::UI {
class BrackenUIButton;
}

/// The shop's panel for one pack: its texts, and a slideshow of its pictures or its video.
class ShopViewPackDetails : public Component {
public:
    /// Runs once the panel has finished closing.
    Callback<> DetailsClosed;
    AssetPtr<Template> BulletPointPrefab;

    void Setup();
    /// Slides in.
    void Show(const BrackenIAP& IAPData);
    /// Appears at once.
    void ForceShow(const BrackenIAP& iAP, bool showCloseButton);
    void Close();
    /// Closes without telling anyone.
    void CloseDetails();
    /// Sets where it rests; it slides in from below that.
    void ResetStartPosition(float x, float y, float z);

private:
    void OnCreate() override;

    void StopPresenting();
    void Present(const BrackenIAP& pack, bool showCloseButton);
    void LayoutBulletPoints();
    void RequestPictures(const BrackenIAP& pack);
    void HandleFirstPicture(AssetPtr<Texture> picture, bool hasMore);
    void ChooseVideo(const std::string& storeVideo);
    Routine ScrollThroughImages();
    Routine WaitAndPlayVideo();
    void PlayVideo();
    Routine WaitUntilVideoIsPlaying();
    void HandleScrollBarChanged(float value);
    void HandleDetailsScrollChanged(Vec2 position);

    Ref<CanvasGroup> _canvasGroup;
    Ref<RectTransform> _rectTransform;
    Vec3 _targetPosition, _startPosition;
    Ref<BrackenUIButton> _closeButton;
    Ref<Text> _title, _details;
    Ref<RawImage> _icon, _videoTexture;
    Ref<ScrollView> _detailsRect;
    Ref<Slider> _scrollbar;
    /// In the order they arrived.
    std::vector<AssetPtr<Texture>> _images;
    Ref<CanvasGroup> _iconCanvasGroup, _loadingCanvasGroup;
    std::string _storeID;
    std::string _vimeoVideoID;
    Ref<StreamedVideoPlayer> _vimeoPlayer;
    Ref<VideoPlayer> _videoPlayer;
    Ref<CanvasGroup> _videoPlayerOutput;
    std::string _localVideoURL;
    std::vector<Ref<Node>> _bulletPoints;
    RoutineHandle _videoPlaybackRoutine;
    /// Counts the packs shown, so that the pictures of an earlier one are dropped.
    int _showing = 0;

    PLATFORM_COMPONENT(ShopViewPackDetails, Component, (BulletPointPrefab))
};
