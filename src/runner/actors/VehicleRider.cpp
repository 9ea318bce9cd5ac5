#include "runner/actors/VehicleRider.h"

#include "app/startup/Services.h"
#include "platform/animation/Animator.h"
#include "services/save/GameData.h"

void VehicleRider::OnCreate() {
    // A hero's figure is the template of its name.
    const Ref<Node> rider = Instantiate(EnumName(Services::Data()->SelectedCharacter), {.Parent = GetNode()});
    if (!rider) return;
    const Ref<Animator> animator = rider->Get<Animator>();
    animator->Controller = nullptr;
    animator->Clip = Pose;
}
