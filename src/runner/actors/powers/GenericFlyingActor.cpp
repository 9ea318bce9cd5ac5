/*
 * Starts the base class's flight and gives the animator's flying layer full weight, then ends both
 * with the override; a hero without an animator still flies.
 */
#include "runner/actors/powers/GenericFlyingActor.h"

#include "runner/actors/RunningCharacterAnimator.h"

namespace {

constexpr const char* kFlyingLayer = "FlyingLayer";

}  // namespace

void GenericFlyingActor::BeginOverride() {
    Fly();
    if (_animator) _animator->SetLayerWeight(kFlyingLayer, 1);
}

void GenericFlyingActor::EndOverride() {
    Log::Info("Begin Cloing");
    if (_animator) _animator->SetLayerWeight(kFlyingLayer, 0);
    EndFlying();
}
