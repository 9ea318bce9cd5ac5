#include "boot/Boot.h"

#include "boot/debugserver/Console.h"
#include "boot/debugserver/DebugServer.h"
#include "boot/debugserver/Heirarchy.h"
#include "platform/device/DeviceSettings.h"

namespace {

namespace Debug = Brackenloft::DebugServer;

constexpr float kSnapshotInterval = 1;

Routine FeedConsole(Ref<Debug::DebugServer> server) {
    for (;;) {
        co_await RealSeconds(kSnapshotInterval);
        Debug::Console::Instance().Update();
        Debug::Heirarchy::Instance().Update(*server);
    }
}

void StartDeveloperConsole() {
    const Ref<Node> node = Node::Create("DebugServer");
    Scenes::KeepAcrossScenes(node);
    const Ref<Debug::DebugServer> server = node->Add<Debug::DebugServer>();
    server->Setup();
    server->Run(FeedConsole(server));
}

}  // namespace

bool Boot() {
    if (!Scenes::Load("AppStartup", SceneMode::Single)) return false;
    if (DeviceSettings::Get().DebugServer) StartDeveloperConsole();
    return true;
}
