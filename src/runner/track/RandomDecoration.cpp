/*
 * Puts one randomly chosen decoration under its node. A first roll picks the tier and a second the
 * entry, both from the same named random stream.
 */
#include "runner/track/RandomDecoration.h"

#include "app/startup/Services.h"
#include "app/util/RandomService.h"
#include "services/content/AddressablesService.h"

namespace {

constexpr const char* kStream = "Decoration";
constexpr int kRolls = 100;
constexpr int kLastHighRoll = 70;
constexpr int kLastMediumRoll = 98;

}  // namespace

Routine RandomDecoration::CreateDecoration() {
    co_await Until([] { return static_cast<bool>(Services::Random()); });
    // The roll is 0 to 99: 0 to 70 gives the high tier, 71 to 98 the medium and 99 the low. An
    // empty tier falls back to the high one.
    const int roll = Services::Random()->RandomRange(kStream, 0, kRolls);
    const auto& rolled = roll <= kLastHighRoll ? HighChance : roll <= kLastMediumRoll ? MediumChance : LowChance;
    const auto& choices = rolled.empty() ? HighChance : rolled;

    // The node stays hidden unless a decoration arrives, so empty lists or a failed load show
    // nothing.
    GetNode().SetActive(false);
    if (const Ref<Node> marker = Find("Debug")) marker->Destroy();
    if (choices.empty()) co_return;

    const int index = Services::Random()->RandomRange(kStream, 0, static_cast<int>(choices.size()));
    const Ref<Node> instance =
        co_await Services::Addressables()->InstantiateFromReference(choices[index], {}, {}, this);
    if (!instance) co_return Log::Error("WHAT IS THIS OBJECT THATS NULL {} {}", GetNode().Name(), index);
    instance->SetLocalPosition({});
    instance->SetLocalRotation({});
    GetNode().SetActive(true);
}
