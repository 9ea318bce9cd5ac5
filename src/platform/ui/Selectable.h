#pragma once

#include "platform/ui/PointerEvent.h"
#include "platform/ui/Widget.h"

namespace platform {

class Image;
class Sprite;

/// How a control shows that it is pressed or switched off. `Squash` shrinks and shades the picture of the control and
/// of all below it, without touching their nodes.
enum class SelectableTransition { None, Squash, SpriteSwap };
BOOST_DESCRIBE_ENUM(SelectableTransition, None, Squash, SpriteSwap)

/// A control that reacts to being pressed.
class Selectable : public Widget, public PointerHandler {
public:
    bool Interactable = true;
    SelectableTransition Transition = SelectableTransition::Squash;
    /// The sprites that `SpriteSwap` shows on the node's image.
    AssetPtr<Sprite> HighlightedSprite;
    AssetPtr<Sprite> PressedSprite;

    /// Its own flag and those of all groups above it are set.
    bool IsInteractable() const;
    /// A finger that pressed it is still on it.
    bool IsPressed() const;
    /// The image on its own node, if there is one.
    Ref<Image> GetImage() const;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerEnter(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;

private:
    void SwapSprite(const AssetPtr<Sprite>& sprite);

    std::optional<int> _pressedBy;
    bool _pointerInside = false;

    PLATFORM_COMPONENT(Selectable, Widget, (Interactable, Transition, HighlightedSprite, PressedSprite))
};

}  // namespace platform
