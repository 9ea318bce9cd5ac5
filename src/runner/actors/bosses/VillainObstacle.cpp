/*
 * Keeps its target hidden until the node touches the show trigger, then activates it after a short
 * random delay, plays the entry clip and tells the current boss. The clip's "ObstacleShown"
 * message comes back through OnMessage and plays a random sound. The hide trigger deactivates the
 * target again.
 */
#include "runner/actors/bosses/VillainObstacle.h"

#include "app/startup/Services.h"
#include "app/util/ListExtension.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/physics/Collider.h"
#include "runner/actors/bosses/BossCharacter.h"
#include "services/audio/SoundManager.h"
#include "services/save/GameData.h"

namespace {

constexpr float kLongestDelay = 0.1f;
constexpr float kVolume = 0.2f;

}  // namespace

void VillainObstacle::OnCreate() {
    _animation = GetNode().GetOrAdd<ClipPlayer>();
    TargetObject->SetActive(false);
}

void VillainObstacle::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.GetNode().Tag();
    if (tag == "VillainObstacleTrigger") {
        // Obstacles that touch the trigger together can appear up to 0.1 seconds apart instead of
        // all at once.
        CallAfter(Random::Range(0.0f, kLongestDelay), &VillainObstacle::ShowObstacle);
    } else if (tag == "VillainObstacleHideTrigger" && TargetObject) {
        TargetObject->SetActive(false);
        _animation->Play(AnimationIdle);
    }
}

void VillainObstacle::ShowObstacle() {
    if (!TargetObject) return;
    TargetObject->SetActive(true);
    _animation->Play(AnimationIn);
    if (const Ref<BossCharacter> boss = Services::Data()->CurrentBossCharacter) boss->ObstacleSpawned();
}

void VillainObstacle::OnMessage(std::string_view message, std::string_view) {
    if (message == "ObstacleShown") ObstacleShown();
}

void VillainObstacle::ObstacleShown() {
    // An obstacle without clips lands silently.
    if (AudioClipsToPlayOnShow.empty()) return;
    Services::Sound()->SFXChannel->Play(ListExtension::Random(AudioClipsToPlayOnShow), kVolume);
}
