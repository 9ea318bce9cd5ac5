/*
 * Loads the first scene, has its pictures read ahead and, if the device settings ask for it, puts
 * a debug server on a node of its own, with a routine that feeds the console.
 */
#include "boot/Boot.h"

#include "app/view/PicturesAhead.h"
#include "boot/debugserver/Console.h"
#include "boot/debugserver/DebugServer.h"
#include "boot/debugserver/Heirarchy.h"
#include "platform/device/DeviceSettings.h"

namespace {

namespace Debug = Brackenloft::DebugServer;

constexpr float kSnapshotInterval = 1;

// Queued console commands run from here, so one may wait about a second for its turn.
Routine FeedConsole(Ref<Debug::DebugServer> server) {
    for (;;) {
        co_await RealSeconds(kSnapshotInterval);
        Debug::Console::Instance().Update();
        Debug::Heirarchy::Instance().Update(*server);
    }
}

void StartDeveloperConsole() {
    const Ref<Node> node = Node::Create("DebugServer");
    // The server and the routine it runs have to outlive the boot scene.
    Scenes::KeepAcrossScenes(node);
    const Ref<Debug::DebugServer> server = node->Add<Debug::DebugServer>();
    server->Setup();
    server->Run(FeedConsole(server));
}

}  // namespace

bool Boot() {
    const Ref<Scene> scene = Scenes::Load("AppStartup", SceneMode::Single);
    if (!scene) return false;
    // The services set themselves up before the first frame; the splash's pictures are read in the meantime.
    Brackenloft::Framework::ReadPicturesAhead(*scene);
    if (DeviceSettings::Get().DebugServer) StartDeveloperConsole();
    return true;
}
