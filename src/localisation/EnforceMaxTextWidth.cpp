/*
 * Compares the width on every update and, once it is too great, sets the preferred width on a
 * layout element, which is added if there is none.
 */
#include "localisation/EnforceMaxTextWidth.h"

#include "platform/ui/Layout.h"

void EnforceMaxTextWidth::Update() {
    if (RectTransform::Of(GetNode()).SizeDelta().x > MaxWidth)
        GetNode().GetOrAdd<LayoutElement>()->PreferredWidth = MaxWidth;
}
