/*
 * Looks up, replaces and stores room layouts in one record per profile. Service and profile share
 * that record after `Save`, and after `Load` if the profile had one, so a layout stored later is
 * in the profile at once.
 */
#include "progression/hideout/HideoutService.h"

#include "app/startup/Services.h"
#include "services/save/GameData.h"
#include "services/save/PlayerProfile.h"

void HideoutService::Load(const PlayerProfile& profile) {
    _data = profile.HideoutSaveData ? profile.HideoutSaveData : std::make_shared<HideoutSaveData>();
}

void HideoutService::Save(PlayerProfile& profile) const {
    profile.HideoutSaveData = _data;
}

HideoutRoomSaveData HideoutService::GetRoomData(GameCharacter character) const {
    // A saved room wins over the default layout even if it is empty.
    if (const HideoutRoomSaveData* room = _data->Rooms.Find(character)) return *room;
    const AssetPtr<TextAsset> layout = Assets::TryLoad<TextAsset>(EnumName(character) + "HideoutLayout");
    if (!layout) return {};
    const std::optional<HideoutRoomSaveData> room = FromJson<HideoutRoomSaveData>(layout->Text);
    if (!room) Log::Error("{} is not a room", layout->AssetName());
    return room.value_or(HideoutRoomSaveData{});
}

void HideoutService::SaveRoomLayout(const std::vector<PlacedHideoutItem>& items, std::string wallpaper) {
    HideoutRoomSaveData room;
    room.Wallpaper = std::move(wallpaper);
    for (const PlacedHideoutItem& placed : items) {
        // The null test has to come first, as every other call goes through the node.
        if (!placed.Item || placed.Item->Doomed()) continue;
        const Vec3 at = placed.Item->Position();
        room.RoomItems.push_back({placed.Name, at.x, at.y, at.z, placed.Item->Euler().y, placed.Prefab});
    }
    // Replaces the whole room, so whatever is not in `items` is gone from it.
    _data->Rooms[Services::Data()->SelectedCharacter] = std::move(room);
}
