/*
 * Queues what the window reports about fingers and the wheel, and turns it once per frame, in the
 * input phase, into the list that Touches returns. Step first ages the touches of the last frame,
 * then applies reports in order until one has to wait, and finally copies the result out. A touch
 * takes at most one beginning or one end per frame, so a press and release that arrive together
 * are spread over two frames.
 */
#include "platform/input/Touchscreen.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

constexpr double kTapSeconds = 0.2;
constexpr float kTapRadius = 5;

struct Report {
    TouchPhase What;
    int64_t Finger;
    Vec2 Position;
};

/// Turns the window's reports into each frame's touches.
class TouchSystem : public System {
public:
    TouchSystem() { Runtime::On(Phase::Input, {this, &TouchSystem::Step}); }

    std::vector<Report> Reports;
    std::vector<Touch> Touches;
    bool MultiTouch = true;
    Vec2 Wheel, NextWheel, WheelPosition;

private:
    struct Finger {
        int64_t Number;
        double DownAt;
        Touch State;
    };

    void Step() {
        Wheel = std::exchange(NextWheel, Vec2());
        // An ended touch was listed once by the previous Step, so it can go now. This has to come
        // before the reports, since a new press of the same finger waits until the old entry is
        // gone.
        std::erase_if(_fingers, [](const Finger& finger) { return finger.State.Phase == TouchPhase::Ended; });
        for (Finger& finger : _fingers) {
            finger.State.Phase = TouchPhase::Stationary;
            finger.State.Delta = {};
        }

        // Once a report has to wait for the next frame, so do all after it, which keeps their order.
        auto next = Reports.begin();
        while (next != Reports.end() && Apply(*next)) ++next;
        // Only the reports that were applied leave the queue; the rest are tried first in the next
        // frame.
        Reports.erase(Reports.begin(), next);

        Touches.clear();
        for (const Finger& finger : _fingers) Touches.push_back(finger.State);
    }

    /// False if the report has to wait.
    bool Apply(const Report& report) {
        const auto finger = std::ranges::find(_fingers, report.Finger, &Finger::Number);
        // Reports of a finger that is not down, such as the moves of one ignored without
        // multi-touch, count as applied. If they returned false, they would block the queue for
        // good.
        if (finger == _fingers.end()) {
            if (report.What == TouchPhase::Began && (MultiTouch || _fingers.empty())) {
                // Numbers start at 1, as 0 is what an unset Touch holds.
                const Touch touch{++_lastId, TouchPhase::Began, report.Position, report.Position};
                _fingers.push_back({report.Finger, Time::RealNow(), touch});
            }
            return true;
        }

        Touch& touch = finger->State;
        if (touch.Phase == TouchPhase::Began || touch.Phase == TouchPhase::Ended) return false;
        if (report.What == TouchPhase::Began) {
            // The release was never reported.
            touch.Phase = TouchPhase::Ended;
            // The press stays queued, and the next Step, having removed the ended touch, begins a
            // new one with it.
            return false;
        }
        // Several moves in one frame add up: from x 100 to 104 and then 110, Delta.x is 10.
        touch.Delta += report.Position - touch.Position;
        touch.Position = report.Position;
        if (report.What == TouchPhase::Ended) {
            touch.Phase = TouchPhase::Ended;
            // Only the end point is compared with the start: a touch lifted after 0.15 s, 3 across
            // and 4 up from its start, is at distance 5 and still a tap.
            touch.IsTap = Time::RealNow() - finger->DownAt <= kTapSeconds &&
                          glm::distance(touch.Position, touch.StartPosition) <= kTapRadius;
        } else if (touch.Delta != Vec2()) {
            touch.Phase = TouchPhase::Moved;
        }
        return true;
    }

    std::vector<Finger> _fingers;
    int _lastId = 0;
};

TouchSystem& State() {
    return Runtime::Get<TouchSystem>();
}

}  // namespace

const std::vector<Touch>& Touchscreen::Touches() {
    return State().Touches;
}

void Touchscreen::SetMultiTouch(bool enabled) {
    State().MultiTouch = enabled;
}

Vec2 Touchscreen::WheelDelta() {
    return State().Wheel;
}

Vec2 Touchscreen::WheelPosition() {
    return State().WheelPosition;
}

void Touchscreen::Press(int64_t finger, Vec2 position) {
    State().Reports.push_back({TouchPhase::Began, finger, position});
}

void Touchscreen::Move(int64_t finger, Vec2 position) {
    State().Reports.push_back({TouchPhase::Moved, finger, position});
}

void Touchscreen::Release(int64_t finger, Vec2 position) {
    State().Reports.push_back({TouchPhase::Ended, finger, position});
}

void Touchscreen::TurnWheel(Vec2 position, Vec2 notches) {
    State().WheelPosition = position;
    State().NextWheel += notches;
}

}  // namespace platform
