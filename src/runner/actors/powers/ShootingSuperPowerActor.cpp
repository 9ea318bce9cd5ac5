/*
 * Fires pooled items ahead of the hero at a set interval. BeginOverride loads the template and
 * fills the pool; UpdateLoop counts down and takes an inactive item, which a tween carries
 * forward. Each tween step looks for an obstacle or ramp to smash, and a hit ends the flight. An
 * item that hits nothing is hidden at the far end, or first flies back to the hero.
 */
#include "runner/actors/powers/ShootingSuperPowerActor.h"

#include "app/startup/Services.h"
#include "app/util/ListExtension.h"
#include "game/GameAudio.h"
#include "platform/physics/Physics.h"
#include "runner/actors/RunningCharacterAnimator.h"
#include "runner/actors/powers/ShootingSuperPowerCharacterSettings.h"
#include "runner/engine/GameEngine.h"
#include "services/content/AddressablesService.h"

namespace {

constexpr int kPoolSize = 10;
constexpr float kSmashAhead = 3;
constexpr float kSmashRadius = 1.25f;

}  // namespace

void ShootingSuperPowerActor::BeginOverride() {
    _settings = CharacterSettings.As<ShootingSuperPowerCharacterSettings>();
    _load = RunTask(CreatePoolOfFireables());
}

Routine ShootingSuperPowerActor::CreatePoolOfFireables() {
    const AssetPtr<Template> original = co_await Services::Addressables()->LoadAssetFromReference<Template>(_settings->FireablePrefab);
    for (int i = 0; original && i < kPoolSize; ++i) {
        _createdFirableItems.emplace_back(Instantiate(original, {GetNode().Parent()}))->SetActive(false);
    }
}

void ShootingSuperPowerActor::EndOverride() {
    // A load still under way would otherwise fill the pool after this cleanup.
    _load.Stop();
    for (const Ref<Node>& item : _createdFirableItems) item->Destroy();
}

void ShootingSuperPowerActor::UpdateLoop() {
    BaseActor::UpdateLoop();
    _timeBetweenFiringItems -= Time::Delta();
    if (_timeBetweenFiringItems > 0 || !_settings) return;
    // The wait restarts even if no item is free, so a missed shot is skipped and not made up.
    _timeBetweenFiringItems = _settings->TimeBetweenFiringItems;
    FireItem();
}

Ref<Node> ShootingSuperPowerActor::GetFirableItem() const {
    const auto free = std::ranges::find_if(_createdFirableItems, [](const Ref<Node>& item) { return !item->ActiveSelf(); });
    return free != _createdFirableItems.end() ? *free : nullptr;
}

void ShootingSuperPowerActor::FireItem() {
    const Ref<Node> item = GetFirableItem();
    if (!item) return;
    item->SetPosition(GetNode().Position() + Vec3(0, _collisionCenter.y, _collisionCenter.z));
    if (!_settings->FirableItemFiredSFX.empty()) {
        _engine->GameAudio()->PlayGenericSFX(ListExtension::Random(_settings->FirableItemFiredSFX));
    }
    if (_animator && !_settings->AnimationToPlayWhenFiring.empty()) _animator->SetTrigger(_settings->AnimationToPlayWhenFiring);

    const Vec3 end = item->Position() + GetNode().Forward() * _settings->DistanceToFireItem;
    Tween::LocalMove(item, end, _settings->FirableItemSpeed)
        .Eased(Ease::Linear)
        .Delay(_settings->DelayBeforeFiring)
        .OnStart(item, [item] { item->SetActive(true); })
        .OnUpdate(this, [this, item] { CheckIfFurballCollided(item); })
        .OnComplete(this, [this, item, end] { ReturnFirableItem(item, end); });
}

void ShootingSuperPowerActor::CheckIfFurballCollided(Ref<Node> firableItem) {
    const IGameSettings& settings = *_engine->GameSettings;
    // The sphere is centred 3 units ahead with a radius of 1.25, so it covers 1.75 to 4.25 units
    // ahead and smashes things before the item reaches them.
    const Vec3 center = firableItem->Position() + kForward * kSmashAhead;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, kSmashRadius, LayerMask::Everything())) {
        Node& node = collider->GetNode();
        if (node.Doomed() || (node.Tag() != settings.Obstacle() && node.Tag() != settings.Ramp())) continue;
        const Ref<Node> parent = node.Parent();
        // The collider may sit on one part of an obstacle; if the parent carries the obstacle tag,
        // the whole parent goes and not just the part.
        _engine->DestroyObstacle(parent && parent->Tag() == settings.Obstacle() ? *parent : node, false);
        Tween::KillAll(firableItem);
        firableItem->SetActive(false);
    }
}

void ShootingSuperPowerActor::ReturnFirableItem(Ref<Node> firableItem, Vec3 start) {
    if (!_settings->ReturnToActor) return firableItem->SetActive(false);
    firableLerpTime = 0;
    Tween::To(this, &firableLerpTime, 1, _settings->FirableItemSpeed)
        .Eased(Ease::Linear)
        .OnUpdate(firableItem, [this, firableItem, start] { LerpFirableItemBackToStart(*firableItem, start); })
        .OnComplete(firableItem, [firableItem] { firableItem->SetActive(false); });
}

void ShootingSuperPowerActor::LerpFirableItemBackToStart(Node& firableItem, Vec3 start) {
    // The hero's position is read anew at each step, so the item homes in on a moving hero. With
    // start at z = 20, the hero now at z = 16 and a lerp time of 0.5, it lies at z = 18.
    firableItem.SetPosition(Lerp(start, GetNode().Position(), firableLerpTime));
}
