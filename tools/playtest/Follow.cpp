#include "playtest/Follow.h"

#include "app/view/tutorial/HelpingHandOverlay.h"
#include "platform/input/Touchscreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "playtest/Sight.h"

namespace playtest {
namespace {

constexpr int64_t kFinger = 0;
/// A hand drawn fainter than this is still coming in, or going; a child would not copy it yet.
constexpr float kSeenAlpha = 0.5f;
/// The hand shrinks a little while it presses.
constexpr float kPressedScale = 0.98f;
constexpr float kScaleNoise = 0.001f;
/// A hand that moves less than this while it presses shows a tap.
constexpr float kTapPixels = 20;
/// Two presses of the hand show the same hint when they begin and end this close together.
constexpr float kSamePixels = 40;
/// A hint that was not done presses again within about a second of letting go.
constexpr float kRepeatSeconds = 3;
constexpr int kTries = 2;

/// The hand as a player sees it in one frame.
struct Sighting {
    Vec2 Point;
    float Scale = 1;
    bool Arrow = false;
};

/// What one press of the hand showed: where it was, a point a frame, from going down to letting go.
struct Hint {
    std::vector<Vec2> Path;
    bool Arrow = false;

    bool IsTap() const {
        return std::ranges::all_of(Path, [&](Vec2 point) { return glm::distance(point, Path.front()) < kTapPixels; });
    }
    bool SameAs(const Hint& other) const {
        return IsTap() == other.IsTap() && Arrow == other.Arrow &&
               glm::distance(Path.front(), other.Path.front()) < kSamePixels &&
               glm::distance(Path.back(), other.Path.back()) < kSamePixels;
    }
    std::string Describe() const {
        const auto at = [](Vec2 point) {
            const Vec2 viewport = point / Screen::Size();
            return fmt::format("({:.3f} {:.3f})", viewport.x, viewport.y);
        };
        if (IsTap()) return "a tap at " + at(Path.front());
        return fmt::format("{} from {} to {}", Arrow ? "a swipe" : "a drag", at(Path.front()), at(Path.back()));
    }
};

std::vector<Ref<HelpingHandOverlay>> OpenHands() {
    std::vector<Ref<HelpingHandOverlay>> hands = Scenes::FindAll<HelpingHandOverlay>();
    std::erase_if(hands, [](const Ref<HelpingHandOverlay>& hand) { return hand->GetNode().Doomed(); });
    return hands;
}

std::optional<Sighting> SeeHand() {
    for (const Ref<HelpingHandOverlay>& overlay : OpenHands()) {
        const Ref<CanvasGroup> canvas = overlay->GetNode().Find<CanvasGroup>("UICanvas");
        const Ref<Node> hand = overlay->GetNode().Find("UICanvas/Hand");
        if (!canvas || !hand || !hand->ActiveInHierarchy() || canvas->Alpha < kSeenAlpha) continue;
        if (!canvas->Get<Canvas>()->Enabled()) continue;
        const bool arrow = std::ranges::any_of(
            std::array{overlay->RightArrow, overlay->LeftArrow, overlay->UpArrow, overlay->DownArrow},
            [](const Ref<RectTransform>& arrow) { return arrow && arrow->GetNode().ActiveInHierarchy(); });
        return Sighting{Vec2(hand->Position()), hand->LocalScale().x, arrow};
    }
    return std::nullopt;
}

/// Watches for one whole press of the hand. With `untilClosed`, it gives up as soon as no hand is open.
std::optional<Hint> WatchPress(Session& session, float seconds, bool untilClosed) {
    Hint hint;
    // Only a press that is seen from its start shows where it began.
    bool ready = false;
    float lastScale = 1;
    for (int frame = Session::FramesIn(seconds); frame > 0; --frame) {
        if (untilClosed && OpenHands().empty()) return std::nullopt;
        const std::optional<Sighting> hand = SeeHand();
        if (!hand || hand->Scale >= kPressedScale) {
            if (hand && !hint.Path.empty()) return hint;
            hint = {};
            ready = true;
        } else if (ready) {
            if (!hint.Path.empty() && hand->Scale > lastScale + kScaleNoise) return hint;
            hint.Path.push_back(hand->Point);
            hint.Arrow = hint.Arrow || hand->Arrow;
            lastScale = hand->Scale;
        }
        session.Step();
    }
    return std::nullopt;
}

/// Puts a finger down where the hand went down, and moves it a frame a point, as the hand moved.
void Trace(Session& session, const std::vector<Vec2>& path) {
    Touchscreen::Press(kFinger, path.front());
    session.Step();
    for (const Vec2& point : path) {
        Touchscreen::Move(kFinger, point);
        session.Step();
    }
    Touchscreen::Release(kFinger, path.back());
    session.Step();
}

void Copy(Session& session, const Hint& hint) {
    const Vec2 from = hint.Path.front();
    if (hint.IsTap()) return session.Tap(from);
    if (!hint.Arrow) return Trace(session, hint.Path);
    session.Swipe(from, glm::normalize(hint.Path.back() - from));
}

}  // namespace

void Follow(Session& session, float seconds) {
    std::optional<Hint> hint = WatchPress(session, seconds, /*untilClosed=*/false);
    if (!hint) {
        throw StepFailure(
            fmt::format("no helping hand showed in {} seconds; on the screen: {}", seconds, DescribeScreen()));
    }
    for (int tries = 1;; ++tries) {
        Copy(session, *hint);
        const std::optional<Hint> next = WatchPress(session, kRepeatSeconds, /*untilClosed=*/true);
        if (!next || !next->SameAs(*hint)) return;
        if (tries == kTries)
            throw StepFailure("the hand still shows " + hint->Describe() + " after it was copied twice");
        hint = next;
    }
}

}  // namespace playtest
