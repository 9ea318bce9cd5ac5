#include "platform/device/Application.h"

#include <csignal>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/device/Window.h"
#include "platform/render/Graphics.h"
#include "platform/render/VideoDecoder.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr int kDefaultFrameRate = 30;
/// Smooth edges are given up once late frames outnumber punctual ones by this many.
constexpr int kLateFramesAllowed = 20;

/// The signals that someone or something outside sends to end a program: a closed terminal, Ctrl+C and Ctrl+\, kill,
/// a spent CPU allowance, a failing power supply and the user's own. Uncaught, each would end the game unsaved.
constexpr std::array kEndingSignals{SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,
                                    SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPWR};

volatile std::sig_atomic_t gEndingSignal = 0;

Clock::duration FrameLength() {
    const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate;
    return std::chrono::duration_cast<Clock::duration>(Duration(1.0f / rate));
}

}  // namespace

void Application::CatchEndingSignals() {
    struct sigaction action = {};
    action.sa_handler = [](int signal) { gEndingSignal = signal; };
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndingSignals) sigaction(signal, &action, nullptr);
    // A write to a closed pipe, or past the file size allowed, fails instead, as a full disk does.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

int Application::Run(Window& window) {
    Runtime::On(Phase::Render, [] { Graphics::DrawFrame(); });
    Graphics::SetSmoothEdges(true);
    int lateFrames = 0;

    bool shown = false;
    Clock::time_point due = Clock::now();
    Clock::time_point previous = due - FrameLength();
    for (window.PumpEvents(); !Runtime::QuitRequest(); window.PumpEvents()) {
        // A signal that came during start-up waits for the first step, when the services live, so that it saves; a
        // minimised window takes no steps and so waits for nothing.
        if (const int signal = gEndingSignal; signal && (shown || window.Minimised())) {
            Log::Info("Quitting on {}", strsignal(signal));
            Runtime::RequestQuit();
            continue;
        }
        if (!window.Minimised()) {
            Runtime::Step(Duration(due - previous).count());
            const bool late = Clock::now() - due > FrameLength();
            lateFrames = std::max(lateFrames + (late ? 1 : -1), 0);
            if (lateFrames > kLateFramesAllowed) Graphics::SetSmoothEdges(false);
            window.Present();
            // Start-up is measured to this line.
            if (!std::exchange(shown, true)) {
                Log::Info("Showed the first frame");
                VideoDecoder::LoadLibrariesSoon();
            }
        }
        // Frames are timed by when they were due, so that the jitter of sleeping never reaches the game.
        previous = due;
        due = std::max(due + FrameLength(), Clock::now());
        std::this_thread::sleep_until(due);
    }
    Runtime::NotifyQuit();
    return *Runtime::QuitRequest();
}

}  // namespace platform
