/*
 * Runs the common life of a pickup: it spins until Collect marks it, shrinks into the target and
 * is then destroyed. MarkCollected must come before DestroyPickup, because the mission report uses
 * the run time stored there. Subclasses replace Collect to change how it disappears and
 * CollectedPickup to change which stat is counted.
 */
#include "runner/actors/pickups/Pickup.h"

#include "app/startup/Services.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "progression/missions/MissionService.h"
#include "progression/stats/ProfileStatsService.h"
#include "services/content/AddressablesService.h"
#include "services/save/GameData.h"

namespace {

constexpr float kCollectSeconds = 0.1f;
constexpr float kStaggerDegrees = -10;

}  // namespace

void Pickup::OnCreate() {
    GetNode().SetTag("Pickup");
    _rotation = GetNode().LocalEuler();
}

void Pickup::UpdateLoop() {
    BrackenBehaviour::UpdateLoop();
    _rotation.y += RotationSpeed * Time::Delta();
    GetNode().SetLocalEuler(_rotation);
}

void Pickup::OffsetRotation(int amount) {
    // Shows at the next UpdateLoop. An amount of 3 turns it by -30 degrees.
    _rotation.y += kStaggerDegrees * amount;
}

bool Pickup::Collect(Vec3 targetPosition, float currentRunTime) {
    if (_collected) return false;
    MarkCollected(currentRunTime);
    Tween::Sequence(this)
        .Append(Tween::Scale(this, 0, kCollectSeconds).Eased(Ease::InQuad))
        .Join(Tween::Move(this, targetPosition, kCollectSeconds).Eased(Ease::InQuad))
        .AppendCallback(this, &Pickup::DestroyPickup);
    return true;
}

void Pickup::MarkCollected(float currentRunTime) {
    // With its collider off, the pickup causes no further contacts while it shrinks or lingers.
    Get<Collider>()->SetEnabled(false);
    _currentRunTime = currentRunTime;
    _collected = true;
}

void Pickup::DestroyPickup() {
    // The report hands this pickup to the mission service, so it runs before the node is
    // destroyed.
    CollectedPickup();
    GetNode().Destroy();
}

void Pickup::CollectedPickup() {
    ReportToMission();
    Services::ProfileStatsService()->GameStats().TotalStarsCollected.UpdateStat(Services::Data()->SelectedCharacter, 1);
}

void Pickup::ReportToMission() {
    Services::MissionService()->OnObjectInteraction(this, ObjectiveInteraction::Collided, _currentRunTime);
}

Task<Ref<Node>> Pickup::SpawnModel(AssetReference model) {
    const AssetPtr<Template> original = co_await Services::Addressables()->LoadAssetFromReference<Template>(model);
    if (!original) co_return nullptr;
    const Ref<Node> instance = Instantiate(original, {this});
    instance->SetLocalPosition({});
    instance->SetLocalRotation({});
    co_return instance;
}
