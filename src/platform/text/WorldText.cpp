/*
 * Opens a draw list at the node's position, marks it as in-world, and paints the node's tree into
 * it.
 */
#include "platform/text/WorldText.h"

#include "platform/render/RenderQueue.h"
#include "platform/ui/Painter.h"

namespace platform {

void WorldText::Submit(RenderQueue& queue) {
    DrawList& list = queue.AddDrawList(SortingOrder, GetNode().Position());
    list.SetStyle({.InWorld = true});
    Painter(list).PaintTree(GetNode());
}

}  // namespace platform
