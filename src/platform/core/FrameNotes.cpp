#include "platform/core/FrameNotes.h"

#include <fmt/core.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace platform {
namespace {

struct Notes {
    std::atomic<bool> Listening = false;
    /// The thread that listens; what other threads do is marked as theirs.
    std::thread::id Listener;
    std::mutex Mutex;
    std::vector<std::string> Taken;
};

// Never destroyed, since other threads may still note something at exit.
Notes& State() {
    static Notes* const notes = new Notes;
    return *notes;
}

}  // namespace

FrameNotes::Scope::Scope(std::string_view what, std::string_view name) : _what(what) {
    if (!Listening()) return;
    _name = name;
    _start = std::chrono::steady_clock::now();
}

FrameNotes::Scope::~Scope() {
    if (!Listening() || _start == std::chrono::steady_clock::time_point{}) return;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    const bool elsewhere = std::this_thread::get_id() != State().Listener;
    std::string note = fmt::format("{} {}: {:.2f} ms{}", _what, _name, ms, elsewhere ? " (on another thread)" : "");
    const std::lock_guard lock(State().Mutex);
    State().Taken.push_back(std::move(note));
}

void FrameNotes::Listen(bool listening) {
    State().Listener = std::this_thread::get_id();
    State().Listening.store(listening, std::memory_order_release);
}

bool FrameNotes::Listening() {
    // Acquired, so that a thread that sees it on also sees who listens.
    return State().Listening.load(std::memory_order_acquire);
}

std::vector<std::string> FrameNotes::Take() {
    const std::lock_guard lock(State().Mutex);
    return std::exchange(State().Taken, {});
}

}  // namespace platform
