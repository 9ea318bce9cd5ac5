#pragma once

#include "platform/scene/Component.h"

namespace platform {

class RenderQueue;

/// A component that puts something into the picture while it is active and enabled.
class Drawable : public Component {
public:
    /// Asked once by each camera that sees its layer, and once more if it `DrawsOnScreen`. It must not enable, disable
    /// or destroy anything.
    virtual void Submit(RenderQueue& queue) = 0;
    /// True for what is drawn after all cameras, in screen pixels, and by none of them.
    virtual bool DrawsOnScreen() const { return false; }

    /// In the order they were enabled.
    static std::span<Drawable* const> All();

    // A subclass that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;

private:
    size_t _slot = 0;

    friend class DrawableList;
    PLATFORM_COMPONENT(Drawable, Component, ())
};

}  // namespace platform
