/*
 * Starts the web server for developers and runs its small on-screen interface. `Setup` prepares
 * the state and the routes, opens the listener, starts the routine that handles requests and
 * builds the interface last. Pausing the app closes the listener and resuming opens it again.
 * While enabled, the server can also pass the game's log on to the console.
 */
#include "boot/debugserver/DebugServer.h"

#include "boot/debugserver/Console.h"
#include "boot/debugserver/ProjectInfo.h"
#include "platform/device/DeviceSettings.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Brackenloft::DebugServer {
namespace {

// Vertical anchored positions of the banner: it rests at 100 and is shown at -30.
constexpr float kBannerHiddenY = 100;
constexpr float kBannerShownY = -30;
constexpr float kBannerStaySeconds = 3;
constexpr float kBannerLeaveSeconds = 0.3f;
constexpr float kRestingButtonAlpha = 0.3f;

Ref<Node> InstantiateKept(std::string_view key) {
    const Ref<Node> node = Instantiate(key);
    Scenes::KeepAcrossScenes(node);
    return node;
}

}  // namespace

void DebugServer::Setup() {
    _monitorGroup = InstantiateKept("PerformanceMonitor")->Get<CanvasGroup>();
    _tickInfo = std::make_shared<ProjectTickInfo>();
    // Remembers the calling thread as the main one, so `Setup` must be called there.
    mainThread = std::this_thread::get_id();
    fileRoot = Files::StreamingFolder() / "DebugServer";
    // The routes and the file root are in place before the listener opens, so the first request
    // already finds them.
    RegisterRoutes();
    listener.emplace([this](std::shared_ptr<HttpExchange> exchange) { ListenerCallback(std::move(exchange)); });
    Listen();
    // This must follow `Listen`, which may change `Port`.
    _ip = fmt::format("{}:{}", HttpListener::HostAddress(), Port);
    Run(HandleRequests());
    SetupUI();
}

void DebugServer::Listen() {
    // Takes over the port the listener really got, so that the address shown is right and a
    // restart after a pause asks for the same one. If the start fails, `Port` keeps its value.
    if (listener->Start(DeviceSettings::Get().DebugServerAddress, Port)) Port = listener->Port();
}

void DebugServer::OnEnable() {
    if (!RegisterLogCallback) return;
    // The console must be made on the main thread, before another thread logs.
    Console::Instance();
    _logListener.emplace([](LogLevel level, std::string_view line) { Console::LogCallback(line, "", level); });
}

void DebugServer::OnAppPause(bool paused) {
    // The app may pause before `Setup` has made the listener.
    if (!listener) return;
    if (paused) listener->Stop();
    if (!paused && !listener->IsListening()) Listen();
}

void DebugServer::SetupUI() {
    const Ref<Node> overlay = InstantiateKept("DebugUI");
    _messageBox = overlay->Find("Message");
    _messageText = _messageBox->Find<Text>("MessageText");
    _messageBox->Get<RectTransform>()->SetAnchoredPosition({0, kBannerHiddenY});
    _ipText = overlay->Find("IPText");
    _ipText->Get<Text>()->SetText(_ip);
    _ipText->SetActive(false);
    // The monitor starts out invisible, though its node exists since the start of `Setup`;
    // `ToggleUI` shows it.
    _monitorGroup->Alpha = 0;
    _uiButtonImage = overlay->Find<Image>("DebugButton");
    _uiButtonImage->Get<Button>()->Clicked.Add(this, &DebugServer::ToggleUI);
}

void DebugServer::ToggleUI() {
    // The address, the monitor and the button's tint all follow this one flag, so they can't get
    // out of step.
    _uiToggled = !_uiToggled;
    _ipText->SetActive(_uiToggled);
    _monitorGroup->Alpha = _uiToggled ? 1 : 0;
    _uiButtonImage->Tint = Color::White().WithAlpha(_uiToggled ? 1 : kRestingButtonAlpha);
}

void DebugServer::ShowBanner(const std::string& text) {
    _messageText->SetText(text);
    // Otherwise an earlier call's banner would take this one away before its time.
    Tween::KillAll(_messageBox);
    // The banner jumps into view, stays for 3 seconds and slides out in 0.3, so it is gone after
    // 3.3 seconds.
    _messageBox->Get<RectTransform>()->SetAnchoredPosition({0, kBannerShownY});
    Tween::AnchorMoveY(_messageBox, kBannerHiddenY, kBannerLeaveSeconds).Delay(kBannerStaySeconds);
}

}  // namespace Brackenloft::DebugServer
