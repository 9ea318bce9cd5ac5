#pragma once

#include "platform/ui/RectTransform.h"

namespace platform {

/// A component that lives in its node's rectangle. A node that was given no rectangle fills its parent.
class Widget : public Component {
public:
    RectTransform& GetRectTransform() const { return RectTransform::Of(GetNode()); }

    void OnAttach() override { GetRectTransform(); }

    PLATFORM_COMPONENT(Widget, Component, ())
};

}  // namespace platform
