/*
 * Moves the node by a chain of tweens, each of which starts the next in the opposite direction.
 */
#include "runner/effects/scenery/RandomBobbingMotion.h"

#include "platform/tween/Tween.h"

void RandomBobbingMotion::Start() {
    _startPosition = GetNode().LocalPosition();
    Bob(1);
}

void RandomBobbingMotion::Bob(float direction) {
    const float distance = Random::Range(BobMin, BobMax);
    // Heights are measured from the start position, not the current one, so random distances do
    // not add up to a drift.
    Tween::LocalMoveY(this, _startPosition.y + direction * distance, Random::Range(BobTimeMin, BobTimeMax))
        .Eased(Ease::InOutQuad)
        .OnComplete(this, [this, direction] { Bob(-direction); });
}

void RandomBobbingMotion::Reset() {
    _startPosition = GetNode().LocalPosition();
    Tween::KillAll(&GetNode());
}
