/*
 * Copies the node trees of the loaded scenes on the caller's thread, then has a worker turn the
 * copy into JSON and publish it in the shared tick info. One flag hands `items` back and forth
 * between the two.
 */
#include "boot/debugserver/Heirarchy.h"

#include "boot/debugserver/DebugServer.h"
#include "boot/debugserver/ProjectInfo.h"

namespace Brackenloft::DebugServer {

void Heirarchy::Update(DebugServer& server) {
    // While the flag is set the worker is reading `items`, so they must not be touched.
    if (_serialisedItems.exchange(true)) return;
    items.Children.clear();
    for (const Ref<Scene>& scene : Scenes::All()) {
        for (const Ref<Node>& root : scene->Roots()) PreOrderTraversal(items.Children.emplace_back(), *root);
    }
    // Assigning joins the previous thread, which has already cleared the flag and is about to end.
    // The captured pointer keeps the tick info alive for the worker.
    _writer = std::jthread([this, tickInfo = server.TickInfo()] { SerializeGraph(*tickInfo); });
}

void Heirarchy::PreOrderTraversal(HeirarchyItem& item, const Node& node) {
    item.Name = node.Name();
    item.Active = node.ActiveSelf();
    for (const Ref<Node>& child : node.Children()) PreOrderTraversal(item.Children.emplace_back(), *child);
}

void Heirarchy::SerializeGraph(ProjectTickInfo& tickInfo) {
    // Built before the lock is taken, so a reader waits only for the move.
    std::string graph = ToJson(items);
    const std::lock_guard lock(tickInfo.Mutex);
    tickInfo.sceneGraph = std::move(graph);
    _serialisedItems = false;
}

}  // namespace Brackenloft::DebugServer
