/*
 * Declares the server behind the developer console, whose requests may arrive on a thread other
 * than the main one. Each request travels as a RequestContext that remembers how far through the
 * routes it has come. A route that needs the main thread parks the request in a locked queue, and
 * a main-thread routine later takes it from there and carries on at the same route.
 */
#pragma once

#include <mutex>
#include <thread>

#include "app/startup/AbstractService.h"
#include "boot/debugserver/RequestContext.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace Brackenloft::DebugServer {

struct ProjectTickInfo;
struct RouteAttribute;

/// The developer console's web server. Requests that touch the game are served on the main thread, one a frame.
class DebugServer : public AbstractService {
public:
    /// 0 picks a free one.
    int Port = 55055;
    bool RegisterLogCallback = true;

    void Setup() override;
    void ToggleUI();
    const std::shared_ptr<ProjectTickInfo>& TickInfo() const { return _tickInfo; }

private:
    void OnEnable() override;
    void OnDisable() override { _logListener.reset(); }
    void OnDestroy() override { listener.reset(); }
    void OnAppPause(bool paused) override;

    void Listen();
    void SetupUI();
    void ShowBanner(const std::string& text);

    void RegisterRoutes();
    void RegisterFileHandlers();
    void ListenerCallback(std::shared_ptr<HttpExchange> exchange);
    void HandleRequest(RequestContext context);
    Routine HandleRequests();
    std::optional<RequestContext> TakeRequest();

    // Routes.

    void Tick(RequestContext& context);
    void UpdateHeirarchy(RequestContext& context) { Tick(context); }
    void GetAllFunctions(RequestContext& context);
    void CallFunction(RequestContext& context);
    void MethodRunReciept(RequestContext& context);
    static void Info(RequestContext& context);
    static void Output(RequestContext& context);
    void FileHandler(RequestContext& context, bool download) const;

    std::string _ip;
    Ref<CanvasGroup> _monitorGroup;
    Ref<Node> _ipText;
    bool _uiToggled = false;
    Ref<Image> _uiButtonImage;
    Ref<Node> _messageBox;
    Ref<Text> _messageText;

    // Compared with the current thread to decide whether a route may run at once or must be
    // queued, so it has to be set before the first request arrives.
    std::thread::id mainThread;
    Path fileRoot;
    // Tried in this order, and a queued request keeps an index into it. It is read without a lock
    // from whichever thread handles a request, so it must be complete before requests come in and
    // stay unchanged after.
    std::vector<std::shared_ptr<const RouteAttribute>> registeredRoutes;
    // Guards `mainRequests` alone.
    std::mutex _mainRequestsMutex;
    std::deque<RequestContext> mainRequests;
    // Shared, because the thread that writes the scene graph holds a reference of its own.
    std::shared_ptr<ProjectTickInfo> _tickInfo;
    /// Empty until the web page has asked for it; no command is called before that.
    std::string _methodString;
    std::optional<LogListener> _logListener;
    std::optional<HttpListener> listener;

    PLATFORM_COMPONENT(DebugServer, AbstractService, (Port, RegisterLogCallback))
};

}  // namespace Brackenloft::DebugServer
