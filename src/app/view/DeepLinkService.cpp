/*
 * Turns a link's key=value pairs into a view to open and changes to the player's data. Links are
 * handled only after the inventory has been filled, because the pairs ask it what is unlocked. A
 * link with the prefix then goes through fixed steps: load a player if none is chosen, stop if the
 * tutorial is not completed, apply the pairs in order to one Destination, and open it if it has a
 * target.
 */
#include "app/view/DeepLinkService.h"

#include "app/startup/Services.h"
#include "app/util/StringExtension.h"
#include "app/view/AppStartup.h"
#include "app/view/LoadingView.h"
#include "app/view/ViewManager.h"
#include "platform/device/Device.h"
#include "progression/inventory/InventoryService.h"
#include "progression/tutorial/TutorialService.h"
#include "services/save/GameData.h"
#include "services/save/GameSave.h"

namespace {

constexpr const char* kHubView = "CharacterHubView";
constexpr const char* kShopView = "ShopView";

/// Where a link leads. It is valid once it has a target.
struct Destination {
    std::string Target;
    DeepLinkPayload Parameters;
};

bool IsLoadableView(const std::string& name) {
    // The splash and the cover between views are views too, but a move to either would never end.
    if (name == TypeName<AppStartup>() || name == TypeName<LoadingView>()) return false;
    const TypeInfo* type = TypeInfo::Find(name);
    // The type must derive directly from BaseView and a scene asset must carry the same name, so a
    // view that inherits from another view is refused.
    return type && type->Base == &BaseView::StaticTypeInfo() && Assets::Has(name, TypeName<SceneData>());
}

// Pairs take effect in the order they stand in the link, and a later target replaces an earlier
// one: "targetScene=ShopView&targetLocation=X" ends at the hub if X is an unlocked location.
void ApplyPair(const std::string& key, const std::string& value, Destination& destination) {
    const Ref<InventoryService> inventory = Services::InventoryService();
    if (key == "targetScene") {
        if (IsLoadableView(value)) destination.Target = value;
    } else if (key == "targetLocation") {
        const auto location = StringExtension::TryToEnum<LocationType>(value);
        if (!location) return;
        // The shop stands if the location is locked; the hub replaces it only once the location to
        // force is stored.
        destination.Target = kShopView;
        if (!inventory->IsLocationUnlocked(*location)) return;
        Services::Data()->ForceLocation = true;
        Services::Data()->LocationToForce = *location;
        destination.Target = kHubView;
    } else if (key == "targetCharacter") {
        const auto character = StringExtension::TryToEnum<GameCharacter>(value);
        if (!character) return;
        if (inventory->IsCharacterUnlocked(*character)) {
            // This selects the character without setting a target, so the link needs another pair
            // to open anything.
            Services::Data()->SelectedCharacter = *character;
        } else {
            destination.Target = kShopView;
        }
    } else if (key == "targetVehicle") {
        if (!inventory->IsVehicleUnlocked(value)) destination.Target = kShopView;
    } else {
        destination.Parameters.passedParameters.emplace(key, value);
    }
}

/// A link skips the title, which is where the player who played last is otherwise picked.
void LoadLastPlayerIfNoneChosen() {
    const Ref<GameSave> save = Services::Save();
    if (save->WasProfileChosen() || !save->LastUsedSave()) return;
    save->LoadLastUsedSave();
    Services::Data()->LoadActiveProfile();
}

void Open(const Destination& destination) {
    const Ref<Scene> active = Scenes::Active();
    const Ref<AppStartup> splash =
        active && active->Name() == TypeName<AppStartup>() ? Scenes::FindFirst<AppStartup>() : nullptr;
    // Away from the splash the view is requested at once; on the splash, the destination is left
    // in its override fields instead.
    if (!splash) return Services::View()->RequestView(destination.Target, destination.Parameters, true, true, true);
    splash->overrideTargetScene = destination.Target;
    splash->overridePayload = destination.Parameters;
}

}  // namespace

void DeepLinkService::Setup() {
    Services::InventoryService()->OnAllItemsAddedToInventory.Add(this, &DeepLinkService::OnAllItemsAddedToInventory);
}

void DeepLinkService::OnAllItemsAddedToInventory() {
    // Listening stops first, because a second run would register the link handler again and handle
    // the launch address twice.
    Services::InventoryService()->OnAllItemsAddedToInventory.Remove(this, &DeepLinkService::OnAllItemsAddedToInventory);
    Device::AddressReceived().Add(this, &DeepLinkService::onDeepLinkActivated);
    onDeepLinkActivated(Device::LaunchAddress());
    if (Device::IsDebugBuild()) onDeepLinkActivated(TestLinkURL);
}

void DeepLinkService::onDeepLinkActivated(const std::string& url) {
    if (url.empty() || url.find(deepLinkPrefix) == std::string::npos) return;
    LoadLastPlayerIfNoneChosen();
    if (!Services::TutorialService()->HasCompletedTutorial()) return;

    deeplinkURL = StringExtension::Replace(url, deepLinkPrefix + "://", "");
    Log::Info("{}", deeplinkURL);
    Destination destination;
    for (const std::string& pair : StringExtension::Split(deeplinkURL, "&")) {
        const std::vector<std::string> pieces = StringExtension::Split(pair, "=");
        // A piece without "=" is passed over, and what follows a second "=" is dropped: "a=b=c"
        // gives a and b.
        if (pieces.size() >= 2) ApplyPair(pieces[0], pieces[1], destination);
    }
    const bool valid = !destination.Target.empty();
    Log::Info("Is deeplink valid {} {}", valid ? "True" : "False", destination.Target);
    if (valid) Open(destination);
}
