#pragma once

#include "ui/scrolling/ScrollingCarouselData.h"
#include "ui/scrolling/ScrollingList.h"

/// A scrolling list of pictures that slides up into view and down out of it.
class ScrollingCarousel : public ScrollingList {
public:
    bool HideOnAwake = true;

    void OnCreate() override;
    virtual void SetData(const AssetPtr<ScrollingCarouselData>& data);
    virtual void Show(float time, Callback<> callback = {});
    virtual void Hide(float time);

private:
    Vec2 _startPos;

    PLATFORM_COMPONENT(ScrollingCarousel, ScrollingList, (HideOnAwake))
};
