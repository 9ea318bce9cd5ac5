/*
 * Keeps up random input until the time is over, with one action and then a short rest per round.
 * One roll decides the kind of action, and half of the points aim at a button when any is on the
 * screen.
 */
#include "playtest/Monkey.h"

#include "playtest/Sight.h"

namespace playtest {
namespace {

// Shares of all actions; the rest are single taps.
constexpr float kBackShare = 0.05f;
constexpr float kDragShare = 0.35f;
constexpr float kDoubleTapShare = 0.15f;
/// Taps anywhere alone would seldom get past the first screens.
constexpr float kAimedShare = 0.5f;
constexpr float kLongestDrag = 0.6f;
constexpr float kLongestRest = 0.6f;

Vec2 Anywhere(RandomStream& random) {
    return Screen::Size() * Vec2{random.Value(), random.Value()};
}

Vec2 Target(RandomStream& random) {
    const std::vector<Vec2> buttons = ButtonPoints();
    if (buttons.empty() || random.Value() >= kAimedShare) return Anywhere(random);
    return buttons[random.Range(0, static_cast<int>(buttons.size()))];
}

void Act(Session& session, RandomStream& random) {
    const float roll = random.Value();
    const Vec2 point = Target(random);
    // The shares add up along the roll: 0.3 lies below 0.05 + 0.35 and drags, 0.5 lies below 0.55
    // and taps twice, 0.7 taps once.
    if (roll < kBackShare) return session.Back();
    if (roll < kBackShare + kDragShare) {
        const Vec2 to = Anywhere(random);
        return session.Drag(point, to, random.Range(0.0f, kLongestDrag));
    }
    session.Tap(point);
    if (roll < kBackShare + kDragShare + kDoubleTapShare) session.Tap(point);
}

}  // namespace

void Monkey(Session& session, RandomStream& random, float seconds) {
    // Nothing here clears this again, so it holds for the session's later steps too.
    session.IgnoreQuit = true;
    for (const double end = Time::Clock() + seconds; Time::Clock() < end;) {
        Act(session, random);
        session.Wait(random.Range(0.0f, kLongestRest));
    }
}

}  // namespace playtest
