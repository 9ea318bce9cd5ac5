/*
 * Queues its material just for the camera that sits on the same node, and nothing while it has no
 * material.
 */
#include "platform/render/FullScreenPass.h"

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderQueue.h"

namespace platform {

void FullScreenPass::Submit(RenderQueue& queue) {
    if (PassMaterial && &queue.GetCamera()->GetNode() == &GetNode()) queue.AddFullScreenPass(*PassMaterial);
}

}  // namespace platform
