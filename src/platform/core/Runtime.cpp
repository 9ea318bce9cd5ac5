#include "platform/core/Runtime.h"

#include <malloc.h>

#include <mutex>

#include "platform/core/FrameClock.h"
#include "platform/core/Pending.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

/// Blocks this large (pictures, their decoding, sound) are mapped on their own and go back to the system when freed.
/// Left to itself the allocator raises the bar after each such block and then keeps the freed memory.
constexpr int kOwnMappingBytes = 1 << 20;
/// Free memory at the top of the heap goes back to the system only past this much. A software renderer takes and frees
/// about a megabyte in every frame, in blocks of up to a few hundred kilobytes, and giving it back cost a page fault
/// for each of its pages when it was taken again. With a megabyte and a quarter kept it still was, with two hardly.
constexpr int kKeptFreeBytes = 2 << 20;
/// All threads share one heap. With a heap of its own, each thread kept as much free memory as the main one, and the
/// short-lived threads that read pictures and open sounds held megabytes of it between them; the renderer's threads,
/// the only others that live long, hardly allocate while they draw.
constexpr int kHeaps = 1;

using Work = std::vector<std::function<void()>>;

struct RuntimeState {
    RuntimeOptions Options;
    std::vector<System**> Systems;
    std::array<std::vector<Callback<>>, static_cast<size_t>(Phase::Cleanup) + 1> Steps;
    std::optional<int> QuitRequest;
    bool Quitting = false;
};

std::unique_ptr<RuntimeState> gState;
std::mutex gLaterMutex;
Work gLater;

RuntimeState& State() {
    Check(gState != nullptr, "There is no runtime");
    return *gState;
}

Work TakeLaterWork() {
    const std::lock_guard lock(gLaterMutex);
    return std::exchange(gLater, {});
}

void RunPhase(Phase phase) {
    // A step may bring a new system, and with it a new step.
    const std::vector<Callback<>>& steps = State().Steps[static_cast<size_t>(phase)];
    for (size_t i = 0; i < steps.size(); ++i) Guarded("a frame step", Callback<>(steps[i]));
}

}  // namespace

void OnLaterFrame(std::function<void()> work) {
    const std::lock_guard lock(gLaterMutex);
    gLater.push_back(std::move(work));
}

Runtime::Runtime(RuntimeOptions options) {
    Check(!gState, "There is a runtime already");
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    mallopt(M_ARENA_MAX, kHeaps);
    gState = std::make_unique<RuntimeState>(RuntimeState{std::move(options)});
    // Made first, so that they go last.
    Files::DataFolder();
    Get<FrameClock>();
    Get<Scheduler>();
    Get<World>();
}

Runtime::~Runtime() {
    gState->Quitting = true;
    Get<World>().Clear();
    Get<Scheduler>().StopIf([](const RoutineState&) { return true; });
    Get<Scheduler>().Sweep();
    Get<World>().FreeDestroyed();
    TakeLaterWork();
    while (!gState->Systems.empty()) {
        System** const slot = gState->Systems.back();
        gState->Systems.pop_back();
        delete *slot;
        *slot = nullptr;
    }
    TakeLaterWork();
    gState.reset();
}

bool Runtime::Exists() {
    return gState != nullptr;
}

const RuntimeOptions& Runtime::Options() {
    return State().Options;
}

void Runtime::Step(float seconds) {
    FrameClock& clock = Get<FrameClock>();
    Scheduler& scheduler = Get<Scheduler>();
    World& world = Get<World>();

    clock.BeginFrame(seconds);
    const Work loads = TakeLaterWork();
    RunPhase(Phase::Input);
    for (const auto& load : loads) Guarded("a load's continuation", load);
    RunPhase(Phase::Loads);
    world.StartNewcomers();

    while (clock.TakeFixedStep()) {
        world.CallFrameHook(Component::kFixedUpdate);
        RunPhase(Phase::FixedUpdate);
        RunPhase(Phase::Physics);
    }

    RunPhase(Phase::Pointer);
    world.CallFrameHook(Component::kUpdate);
    RunPhase(Phase::Update);
    scheduler.ResumeDue(false);
    RunPhase(Phase::Routines);
    Guarded("the time scale's ease", [&] { clock.StepEase(); });
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    world.CallFrameHook(Component::kLateUpdate);
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::Cameras);

    // The frame's logic ends here: the picture shows nothing that is doomed or has not started.
    world.DestroyDoomed();
    world.StartNewcomers();
    RunPhase(Phase::Layout);
    RunPhase(Phase::Audio);
    RunPhase(Phase::Render);

    scheduler.ResumeDue(true);
    RunPhase(Phase::EndOfFrame);
    world.DestroyDoomed();
    RunPhase(Phase::Cleanup);
    scheduler.Sweep();
    world.FreeDestroyed();
}

void Runtime::On(Phase phase, Callback<> step) {
    State().Steps[static_cast<size_t>(phase)].push_back(std::move(step));
}

void Runtime::NotifyPause(bool paused) {
    Get<World>().Broadcast([paused](Component& component) { component.OnAppPause(paused); });
}

void Runtime::NotifyFocus(bool focused) {
    Get<World>().Broadcast([focused](Component& component) { component.OnAppFocus(focused); });
}

void Runtime::NotifyQuit() {
    if (std::exchange(State().Quitting, true)) return;
    Get<World>().Broadcast([](Component& component) { component.OnAppQuit(); });
}

void Runtime::RequestQuit(int exitCode) {
    State().QuitRequest = exitCode;
}

std::optional<int> Runtime::QuitRequest() {
    return State().QuitRequest;
}

bool Runtime::IsQuitting() {
    return !gState || gState->Quitting;
}

void Runtime::Adopt(System*& slot, System* system) {
    State().Systems.push_back(&slot);
    slot = system;
}

}  // namespace platform
