/*
 * Turns only the "Raybeams" child instead of the whole node, and can start hidden until it meets
 * the villain obstacle trigger, where it pops up. Hiding works on the children, so the node itself
 * stays active and its trigger callback can show them again.
 */
#include "runner/actors/pickups/PowerupPickup.h"

#include "app/startup/Services.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "progression/stats/ProfileStatsService.h"
#include "services/save/GameData.h"

namespace {

constexpr float kPopInSeconds = 0.3f;

}  // namespace

void PowerupPickup::OnCreate() {
    Pickup::OnCreate();
    _raybeams = Find("Raybeams");
    // From here on _rotation holds the angles of the rays, in place of the node's own angles that
    // the base stored.
    _rotation = _raybeams->LocalEuler();
    // This list is fixed at creation: children added later are neither hidden nor shown.
    _children = GetNode().Children();
}

void PowerupPickup::UpdateLoop() {
    _rotation.z += RotationSpeed * Time::Delta();
    _raybeams->SetLocalEuler(_rotation);
}

void PowerupPickup::SetCharacterPowerupTexture(AssetPtr<Texture> texture, bool disable) {
    Find<MeshRenderer>("powerup")->OwnMaterial()->MainTexture = std::move(texture);
    if (disable) ShowChildren(false);
}

void PowerupPickup::OnTriggerEnter(Collider& other) {
    if (other.GetNode().Tag() == "VillainObstacleTrigger") {
        ShowChildren(true);
        GetNode().SetLocalScale({});
        Tween::Scale(this, 1, kPopInSeconds).Eased(Ease::InOutQuad);
    } else if (other.GetNode().Tag() == "VillainObstacleHideTrigger") {
        ShowChildren(false);
    }
}

void PowerupPickup::ShowChildren(bool show) {
    for (const Ref<Node>& child : _children) child->SetActive(show);
}

void PowerupPickup::CollectedPickup() {
    ReportToMission();
    Services::ProfileStatsService()->GameStats().TotalPowerupsCollected.UpdateStat(Services::Data()->SelectedCharacter, 1);
}
