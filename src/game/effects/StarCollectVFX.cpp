/*
 * Sends a burst of stars along bent paths to a target, from a pool that is filled up front and
 * grows when it runs dry. A star is free while its node is inactive, so landing is what returns
 * it.
 */
#include "game/effects/StarCollectVFX.h"

#include "game/Smooth.h"

namespace {

constexpr int kMostStars = 50;
constexpr float kFlightSeconds = 0.5f;
constexpr float kGapSeconds = 0.01f;

}  // namespace

void StarCollectVFX::OnCreate() {
    Item->SetActive(false);
    for (int i = 0; i < kMostStars; ++i) AddStar();
}

void StarCollectVFX::Show(int amount, Vec3 target) {
    // An amount of 200 sends 50 stars; zero or less sends none.
    Run(Burst(std::min(amount, kMostStars), target));
}

Routine StarCollectVFX::Burst(int count, Vec3 target) {
    for (int i = 0; i < count; ++i) {
        Fly(TakeStar(), target);
        // Stars 0, 2, 4 and so on are followed by a gap, so the first leaves alone and the next
        // ones in pairs.
        if (i % 2 == 0) co_await Seconds(kGapSeconds);
    }
}

void StarCollectVFX::Fly(Ref<Node> star, Vec3 target) {
    const Vec3 bend = (GetNode().Position() + target) / 2.0f + kRight * Random::Range(-SidewaysOffset, SidewaysOffset);
    Smooth(Tween::Path(star, {bend, target}, kFlightSeconds)).OnComplete(star, [star] { star->SetActive(false); });
    star->SetLocalScale(Vec3(0));
    // Grows to full size by mid-flight, then shrinks back to nothing.
    Tween::Scale(star, 1, kFlightSeconds / 2).Loops(2, Loop::Yoyo);
}

Ref<Node> StarCollectVFX::TakeStar() {
    const auto free = std::ranges::find_if(_pool, [](const Ref<Node>& star) { return !star->ActiveSelf(); });
    const Ref<Node> star = free == _pool.end() ? AddStar() : *free;
    star->SetLocalPosition({});
    star->SetActive(true);
    return star;
}

Ref<Node> StarCollectVFX::AddStar() {
    return _pool.emplace_back(Duplicate(Item, {.Parent = this}));
}
