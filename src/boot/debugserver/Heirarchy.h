#pragma once

#include <atomic>
#include <thread>

#include "app/Game.h"

namespace Brackenloft::DebugServer {

class DebugServer;
struct ProjectTickInfo;

struct HeirarchyItem {
    std::string Name;
    std::vector<HeirarchyItem> Children;
    bool Active = false;

    PLATFORM_RECORD(HeirarchyItem, (Name, Children, Active))
};

struct HeirarchyList {
    std::vector<HeirarchyItem> Children;

    PLATFORM_RECORD(HeirarchyList, (Children))
};

/// Takes snapshots of the loaded scenes' trees for the web page, and turns them into JSON on a thread of its own.
class Heirarchy : public System {
public:
    static Heirarchy& Instance() { return Runtime::Get<Heirarchy>(); }

    /// Does nothing while the last snapshot is still being written.
    void Update(DebugServer& server);

private:
    static void PreOrderTraversal(HeirarchyItem& item, const Node& node);
    void SerializeGraph(ProjectTickInfo& tickInfo);

    HeirarchyList items;
    std::atomic<bool> _serialisedItems = false;
    /// Last, so that it is joined before what it uses goes.
    std::jthread _writer;
};

}  // namespace Brackenloft::DebugServer
