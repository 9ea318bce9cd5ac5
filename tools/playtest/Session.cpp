/*
 * Runs the game a frame at a time, feeds it touches and the back key, and measures what the frames
 * cost. All input and waiting goes through `Step`, which advances the game, draws if asked, files
 * the timings and then throws if the log holds an unexpected error or the game wants to quit.
 * Error lines are collected by the log listener in between. The timings pile up until `TakeStats`
 * hands them out and starts afresh.
 */
#include "playtest/Session.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "boot/Boot.h"
#include "platform/core/FrameNotes.h"
#include "platform/core/Json.h"
#include "platform/device/Device.h"
#include "platform/device/Window.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Touchscreen.h"
#include "platform/render/Graphics.h"
#include "platform/render/VideoDecoder.h"
#include "playtest/Sight.h"
#include "runner/engine/GameEngine.h"

#if defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
// The sanitizer puts its own allocator in the place of malloc, so the heap has to be asked for in
// another way.
#define PLAYTEST_SANITIZED_HEAP 1
#endif

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int64_t kFinger = 0;
constexpr float kSwipePixels = 300;
constexpr float kSwipeSeconds = 0.1f;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The processor time that the main thread has spent, and the renderer's threads together, which a busy machine does
/// not lengthen as it does the wall time of a frame.
std::pair<double, double> ThreadMilliseconds() {
    double main = 0, renderer = 0;
    const std::string self = std::to_string(getpid());
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::ifstream(thread.path() / "comm") >> name;
        double nanoseconds = 0;
        // The first figure in `schedstat` is the time spent on a processor, in nanoseconds. If the
        // thread has ended meanwhile and the file is gone, the read fails and the 0 stays.
        std::ifstream(thread.path() / "schedstat") >> nanoseconds;
        // On Linux the main thread's id is the process id.
        if (thread.path().filename() == self) {
            main = nanoseconds / 1e6;
        } else if (name.starts_with("llvmpipe")) {
            renderer += nanoseconds / 1e6;
        }
    }
    return {main, renderer};
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Takes a copy, since it sorts. The index is rounded down: of 10 values, a share of 0.99 gives
// 8.91 and so the ninth, not the longest.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return Rounded(values[static_cast<size_t>(share * (values.size() - 1))]);
}

double Longest(const std::vector<double>& values) {
    return values.empty() ? 0 : Rounded(std::ranges::max(values));
}

/// Of the frames, those longer than 1/30 s, each of which misses the next of the game's 30 a second.
int OverBudget(const std::vector<double>& frameMs) {
    return static_cast<int>(std::ranges::count_if(frameMs, [](double ms) { return ms > 1000.0 / 30; }));
}

double ResidentMegabytes() {
    double total = 0, resident = 0;
    // `statm` counts in pages, the whole size first and the resident part second. With pages of
    // 4096 bytes, 25600 of them make 100 MB.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return Rounded(resident * sysconf(_SC_PAGESIZE) / (1024 * 1024));
}

/// What the program holds from its allocator; unlike the resident size, it leaves out the memory that the allocator
/// keeps back, which under the address sanitizer is most of it.
double HeapMegabytes() {
#ifdef PLAYTEST_SANITIZED_HEAP
    const double held = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 counts = mallinfo2();
    // Large blocks are mapped on their own and are counted in `hblkhd`, not in `uordblks`, so both
    // are needed.
    const double held = static_cast<double>(counts.uordblks + counts.hblkhd);
#endif
    return Rounded(held / (1024 * 1024));
}

/// Whether the frame shows a run in play: its screen is shown with no popup over it, and its track rolls on.
bool ShowsPlay() {
    const Ref<GameEngine> engine = RunOnScreen();
    return engine && engine->IsTrackMoving();
}

}  // namespace

// Rounds to the nearest frame, so a time of less than half a frame gives 0 and `Wait` then does
// nothing.
int Session::FramesIn(float seconds) {
    return RoundToInt(seconds / kFrameSeconds);
}

Session::Session(SessionOptions options)
    : _listener([this](LogLevel level, std::string_view line) { NoteLogLine(level, line); }),
      _explainOverMs(options.ExplainOverMs),
      _runtime(std::move(options.Runtime)) {
    FrameNotes::Listen(_explainOverMs.has_value());
    if (options.Render) {
        _window = Window::Open({Device::kProductName, options.Size.x, options.Size.y, true});
        if (!_window) throw StepFailure("there is no graphics device; try --no-render");
    }
    Screen::SetWindowSize(options.Size.x, options.Size.y);
    if (!Boot()) throw StepFailure("the boot scene does not load");
    // What the boot did belongs to no frame.
    FrameNotes::Take();
    if (_window) VideoDecoder::LoadLibrariesSoon();
}

Session::~Session() {
    Quit();
}

void Session::Step() {
    // Reading every thread's files takes time, so it is done only when long frames are to be
    // explained, and before the clock starts.
    const std::pair<double, double> startCpu = _explainOverMs ? ThreadMilliseconds() : std::pair(0.0, 0.0);
    const Clock::time_point start = Clock::now();
    Runtime::Step(kFrameSeconds);
    const double stepMs = MillisecondsSince(start);
    std::optional<double> frameMs;
    if (_window && DrawEveryFrame) {
        Graphics::DrawFrame();
        // Counted from the same start as the step, so a frame's time includes its step's.
        frameMs = MillisecondsSince(start);
        _measures.DrawCalls = std::max(_measures.DrawCalls, Graphics::LastFrame().DrawCalls);
        _measures.Triangles = std::max(_measures.Triangles, Graphics::LastFrame().Triangles);
    }
    // A frame belongs to the wipe if the wipe is in its picture; the first frame after it shows the new view.
    const Ref<ViewManager> views = Services::View();
    // Asked after the step and the drawing, so that it tells of the picture just made and not of
    // the one before.
    const bool underWipe = views && views->IsTransitionShowing();
    if (_explainOverMs) {
        const auto [main, renderer] = ThreadMilliseconds();
        Explain(stepMs, frameMs, {main - startCpu.first, renderer - startCpu.second}, underWipe);
    }
    // Frames under the wipe are kept out of the lists, so they touch neither the percentiles nor
    // the count in `frames`. They show only in their own count and longest time, though their draw
    // calls and triangles still count above.
    if (underWipe) {
        ++_measures.WipeFrames;
        _measures.WipeFrameMs = std::max(_measures.WipeFrameMs, frameMs.value_or(0));
    } else {
        _measures.StepMs.push_back(stepMs);
        if (frameMs) {
            _measures.FrameMs.push_back(*frameMs);
            _measures.SubmitMs.push_back(Graphics::LastFrame().CpuMilliseconds);
        }
        if (ShowsPlay()) {
            ++_measures.PlayFrames;
            if (frameMs) _measures.PlayFrameMs.push_back(*frameMs);
        }
    }
    // Comes after the measuring and explaining, so a frame that fails is still reported. It also
    // comes before the check for a quit, so an error that led to the quit is the one named.
    FailOnErrors();

    if (Runtime::QuitRequest() && !IgnoreQuit) throw StepFailure("the game has quit");
}

void Session::Explain(double stepMs, std::optional<double> frameMs, std::pair<double, double> cpuMs, bool underWipe) {
    // Taken for short frames too; otherwise their notes would be left over and show up under a
    // later long frame.
    std::vector<std::string> notes = FrameNotes::Take();
    // A frame that was not drawn is judged by its step alone.
    if (frameMs.value_or(stepMs) <= *_explainOverMs) return;
    const Json line = {{"long_frame", Time::Frame()},
                       {"frame_ms", Rounded(frameMs.value_or(0))},
                       {"step_ms", Rounded(stepMs)},
                       {"main_cpu_ms", Rounded(cpuMs.first)},
                       {"renderer_cpu_ms", Rounded(cpuMs.second)},
                       {"under_wipe", underWipe},
                       {"in_play", ShowsPlay()},
                       {"notes", std::move(notes)}};
    fmt::print(stderr, "{}\n", DumpJson(line));
}

void Session::Wait(float seconds) {
    for (int frame = FramesIn(seconds); frame > 0; --frame) Step();
}

// The condition is asked before each frame and once more at the end, so one that already holds
// costs no frame, and one that comes true in the last frame still counts. It is asked again after
// it held, so it must not change anything by being asked.
bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int frame = FramesIn(seconds); frame > 0 && !condition(); --frame) Step();
    return condition();
}

void Session::Quit() {
    Runtime::NotifyQuit();
}

void Session::Tap(Vec2 point) {
    // Press and release get a frame each, so that the game sees the finger down before it is
    // lifted.
    Touchscreen::Press(kFinger, point);
    Step();
    Touchscreen::Release(kFinger, point);
    Step();
}

void Session::Drag(Vec2 from, Vec2 to, float seconds) {
    Touchscreen::Press(kFinger, from);
    Step();
    // At least one move is made even for 0 seconds, and the last one lands on `to`. With 3 frames
    // the finger moves to 1/3, 2/3 and all of the way; press and release add two frames more.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Touchscreen::Move(kFinger, Lerp(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    Touchscreen::Release(kFinger, to);
    Step();
}

void Session::Swipe(Vec2 direction) {
    Swipe(Screen::Size() / 2.0f, direction);
}

void Session::Swipe(Vec2 from, Vec2 direction) {
    // The length is in pixels, whatever the size of the screen, and grows with the length of
    // `direction`.
    Drag(from, from + direction * kSwipePixels, kSwipeSeconds);
}

void Session::Back() {
    Keyboard::PressBack();
    Step();
}

void Session::Allow(std::string text) {
    const std::lock_guard lock(_logMutex);
    _allowed.push_back(std::move(text));
}

void Session::NoteLogLine(LogLevel level, std::string_view line) {
    // Lines below an error are dropped. Errors are only stored here, and the failure is thrown
    // from `Step`, not out of the code that was logging.
    if (level != LogLevel::Error) return;
    const std::lock_guard lock(_logMutex);
    _errors.emplace_back(line);
}

void Session::FailOnErrors() {
    const std::lock_guard lock(_logMutex);
    // The list is emptied before the check, so an error is judged once. The first that no allowed
    // text is part of throws, and those after it are dropped with it.
    for (const std::string& error : std::exchange(_errors, {})) {
        const auto excuses = [&](const std::string& text) { return error.find(text) != error.npos; };
        if (std::ranges::none_of(_allowed, excuses)) throw StepFailure("unexpected error in the log: " + error);
    }
}

void Session::Screenshot(const Path& file) {
    if (!_window) throw StepFailure("a shot needs a picture; leave out --no-render");
    if (!Files::Write(file, Graphics::CaptureScreen().EncodePng())) throw StepFailure("cannot write " + file.string());
}

std::string Session::TakeStats() {
    Json stats;
    {
        // Leaves fresh measures behind, so the next call covers just the frames from here on.
        // Lists without a frame, such as those of drawn frames when nothing was drawn, give 0.
        const Measures taken = std::exchange(_measures, {});
        stats = {{"frames", taken.StepMs.size()},
                 {"step_ms_p50", Percentile(taken.StepMs, 0.5)},
                 {"step_ms_p99", Percentile(taken.StepMs, 0.99)},
                 {"frame_ms_p50", Percentile(taken.FrameMs, 0.5)},
                 {"frame_ms_p99", Percentile(taken.FrameMs, 0.99)},
                 {"submit_ms_p50", Percentile(taken.SubmitMs, 0.5)},
                 {"step_ms_max", Longest(taken.StepMs)},
                 {"frame_ms_max", Longest(taken.FrameMs)},
                 {"frames_over_33", OverBudget(taken.FrameMs)},
                 {"play_frames", taken.PlayFrames},
                 {"play_frame_ms_p99", Percentile(taken.PlayFrameMs, 0.99)},
                 {"play_frame_ms_max", Longest(taken.PlayFrameMs)},
                 {"play_frames_over_33", OverBudget(taken.PlayFrameMs)},
                 {"wipe_frames", taken.WipeFrames},
                 {"wipe_frame_ms_max", Rounded(taken.WipeFrameMs)},
                 {"draw_calls_max", taken.DrawCalls},
                 {"triangles_max", taken.Triangles}};
    }
    // Only now, since the times of a long stretch of frames fill megabytes of their own.
    stats["objects"] = Scenes::NodeCount();
    stats["rss_mb"] = ResidentMegabytes();
    stats["heap_mb"] = HeapMegabytes();
    return DumpJson(stats);
}

}  // namespace playtest
