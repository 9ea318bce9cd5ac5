/*
 * Draws its texture as one tinted quad and prefers the texture's own size, or zero without one.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/Texture.h"
#include "platform/ui/Painter.h"

namespace platform {

void RawImage::Paint(Painter& painter) {
    painter.AddQuad(Texture.Get(), GetRectTransform().GetRect(), UvRect, Tint);
}

float RawImage::PreferredSize(int axis) {
    return Texture ? Texture->Size()[axis] : 0;
}

}  // namespace platform
