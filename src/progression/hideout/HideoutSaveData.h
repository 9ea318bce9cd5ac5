#pragma once

#include "services/content/AssetData.h"

/// One item as it stands in a room.
struct HideoutRoomItem {
    /// The key of its `HideoutItemData`.
    std::string Name;
    float X = 0;
    float Y = 0;
    float Z = 0;
    /// Degrees about the vertical axis, in [0, 360).
    float Rotation = 0;
    /// The key of its template.
    std::string Prefab;

    PLATFORM_RECORD(HideoutRoomItem, (Name, X, Y, Z, Rotation, Prefab))
};

/// One hero's room.
struct HideoutRoomSaveData {
    std::vector<HideoutRoomItem> RoomItems;
    /// The key of the wallpaper item; absent or empty if the room never had one.
    std::optional<std::string> Wallpaper;

    PLATFORM_RECORD(HideoutRoomSaveData, (RoomItems, Wallpaper))
};

/// The rooms that a profile has decorated.
struct HideoutSaveData {
    OrderedMap<GameCharacter, HideoutRoomSaveData> Rooms;

    PLATFORM_RECORD(HideoutSaveData, (Rooms))
};
