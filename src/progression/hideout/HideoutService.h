#pragma once

#include "app/startup/AbstractService.h"
#include "progression/hideout/HideoutSaveData.h"

struct PlayerProfile;

/// An item in the room on screen.
struct PlacedHideoutItem {
    NodeRef Item;
    std::string Name;
    std::string Prefab;
};

/// Keeps the layout of each hero's room.
class HideoutService : public AbstractService {
public:
    void Setup() override {}
    void Load(const PlayerProfile& profile);
    void Save(PlayerProfile& profile) const;

    const OrderedMap<GameCharacter, HideoutRoomSaveData>& Rooms() const { return _data->Rooms; }
    /// The saved room, else the hero's default layout, else an empty room.
    HideoutRoomSaveData GetRoomData(GameCharacter character) const;
    /// Stores the selected hero's room as it stands now.
    void SaveRoomLayout(const std::vector<PlacedHideoutItem>& items, std::string wallpaper);

private:
    std::shared_ptr<HideoutSaveData> _data = std::make_shared<HideoutSaveData>();

    PLATFORM_COMPONENT(HideoutService, AbstractService, ())
};
