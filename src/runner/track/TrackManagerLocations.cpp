/*
 * Moves the run through its list of locations and through the sub-locations inside them.
 * ChangeLocation switches to the next location and rebuilds tiles and scenery. A sub-location
 * works in two stages: _trackPlacement asks for a start or end, MarkSubLocationTile stamps it on a
 * tile and fades the sky, and UpdateSubLocationMarks changes music and object tint when the runner
 * gets there. The stages are apart because tiles are laid well ahead of the runner.
 */
#include "runner/track/TrackManager.h"

#include "app/startup/Services.h"
#include "game/GameAudio.h"
#include "platform/content/Assets.h"
#include "platform/render/ShaderValues.h"
#include "platform/render/TemplatePictures.h"
#include "progression/inventory/InventoryService.h"
#include "runner/engine/GameEngine.h"
#include "runner/track/PlacedSegment.h"
#include "runner/track/TrackCollection.h"
#include "services/content/AddressablesService.h"
#include "services/content/LocationData.h"

using enum TrackManager::TrackEventType;

namespace {

constexpr int kBlankTilesAfterPortal = 3;
constexpr float kTintSeconds = 2;
/// The light starts to return this far before a sub-location's last tile.
constexpr float kTintReturnsWithin = 45;

}  // namespace

const AssetPtr<LocationData>& TrackManager::CurrentLocation() const {
    return _availableLocations.at(_currentLocationIndex);
}

const AssetPtr<LocationData>& TrackManager::NextLocation() const {
    // Wraps round as ChangeLocation does: with three locations, index 2 is followed by 0.
    return _availableLocations.at(_currentLocationIndex + 1 < _availableLocations.size() ? _currentLocationIndex + 1
                                                                                         : 0);
}

void TrackManager::PlaceLocationTrackSegment() {
    if (_currentTrackEvent != Vehicle) PlaceSpawner(TrackSegmentType::LocationSpawner, TrackPlacement::Normal);
}

void TrackManager::ChangeLocation(Callback<> trackLoadedCallback) {
    Log::Info("Change Location");
    TrackEventEnded();
    // The index must move before the steps below, since preloading and scenery read
    // CurrentLocation.
    _currentLocationIndex = (_currentLocationIndex + 1) % _availableLocations.size();
    Services::InventoryService()->Inventory().ViewedAsset(*CurrentLocation());
    // TrackEvent refuses to start anything outside the default sub-location, so one left over from
    // an earlier visit would block new events.
    CurrentLocation()->ResetSubLocationToDefault();
    // The track is hidden now, so its loading is not seen.
    PreloadLocationTrack();

    // A spawner still waiting from the old location must not become a tile of the new one.
    _forcedTrackSegmentData.reset();
    _distanceForPowerup = 0;
    _distanceForEvent = 0;
    // Stays set until LocationChangeComplete clears it.
    _ignorePlacingPowerups = true;
    ClearFuturePowerups(nullptr);
    ClearFutureLocationAndVehiclePickups(nullptr);
    RunTask(LoadLocationDecoration());
    RefreshTrackSegments(TrackLayers::Ground, true, kBlankTilesAfterPortal, std::move(trackLoadedCallback));
}

void TrackManager::PreloadLocationTrack() {
    _preloaded.clear();
    for (const AssetReference& tile : TilesToPreload()) PreloadTemplate(tile, _preloaded);
}

std::vector<AssetReference> TrackManager::TilesToPreload() const {
    std::vector<AssetReference> tiles = CurrentLocation()->TrackTiles();
    tiles.push_back(TrackCollection->Powerup);
    return tiles;
}

Routine TrackManager::LoadLocationDecoration() {
    if (_setDressing) _setDressing->Destroy();
    if (_skyline) _skyline->Destroy();

    // Beside the track's node, not under it: scenery scrolls itself.
    const Ref<Node> world = GetNode().Parent();
    // A copy, not a reference into the list: the current index may move during the waits below,
    // and this task must finish with the location it began with.
    const AssetPtr<LocationData> location = CurrentLocation();
    // Each part is drawn as soon as it is placed: its pictures are read meanwhile, as its sprites' sheets come.
    _decorationPictures.clear();
    for (const AssetReference* part : {&location->SetDressing, &location->Skyline}) {
        // If the template cannot be loaded, just the reading ahead is skipped; the part is still
        // requested below.
        if (const AssetPtr<Template> original = Assets::TryLoad<Template>(part->Key)) {
            std::ranges::move(PicturesOf(*original), std::back_inserter(_decorationPictures));
        }
    }
    RunTask(ReadPicturesAheadAsTheyCome(_decorationPictures, /*inPerspective=*/true));
    if (location->SetDressing) {
        _setDressing =
            co_await Services::Addressables()->InstantiateFromReference(location->SetDressing, {}, {}, world);
    }
    if (location->Skyline) {
        _skyline = co_await Services::Addressables()->InstantiateFromReference(location->Skyline, {}, {}, world);
    }
    // The sky changes without a fade, once the scenery and skyline requested above have arrived.
    ChangeSkyboxTint(location->GetSkyboxTint(), false);
    ChangeSkyboxColor(location->SkyTopColor, location->SkyBottomColor);
}

void TrackManager::ChangeTrackSublocation(TrackLayers layer) {
    // With nothing to change to, the event ends at once, so the track does not sit out its whole
    // length.
    if (!CurrentLocation()->HasSubLocations()) return TrackEventEnded();
    // This is a request that MarkSubLocationTile carries out on a tile; the location itself
    // switches right away below.
    _trackPlacement[layer] = TrackPlacement::Start;
    Log::Info("starting sublocation {} {}", _distanceForEvent, _distanceBeforeTrackEventEnds);
    _distanceForEvent = 0;
    CurrentLocation()->ChangeSubLocation();
}

void TrackManager::MarkSubLocationTile(PlacedSegment& placed, TrackLayers layer) {
    if (_trackPlacement[layer] == TrackPlacement::Normal) return;
    if (_trackPlacement[layer] == TrackPlacement::Start) {
        // Zeroed again so that the sub-location's length counts from the marking of its first
        // tile, not from the choice of the event.
        _distanceForEvent = 0;
        placed.TrackEventStartedOnTile = SubLocation;
    } else {
        Log::Info("Is sublocation ending {} {}", EnumName(layer), EnumName(_currentTrackEvent));
        // Must come before the tint below, which would otherwise fade to the sub-location's colour
        // and not back to the default.
        CurrentLocation()->ResetSubLocationToDefault();
        placed.TrackEventEndedOnTile = SubLocation;
        _currentSegmentType[layer] = TrackSegmentType::Character;
    }
    ChangeSkyboxTint(CurrentLocation()->GetSkyboxTint(), true);
}

void TrackManager::CheckForSubLocationEnd(const PlacedSegment& placed) {
    if (CurrentLocation()->IsDefaultSubLocation()) return;
    // The tile's position is added so that the end is requested ahead of time. With 120 run, a
    // tile at 80 and an end at 190, the sum of 200 is past it.
    if (_distanceForEvent + placed.Position.z <= _distanceBeforeTrackEventEnds) return;
    Log::Info("Ending sublocation {} {} {}", _distanceForEvent, placed.Position.z, _distanceBeforeTrackEventEnds);
    _trackPlacement[TrackLayers::Ground] = TrackPlacement::End;
}

void TrackManager::UpdateSubLocationMarks() {
    const auto isNearExit = [this](const std::shared_ptr<PlacedSegment>& placed) {
        return placed->Segment && placed->TrackEventEndedOnTile == SubLocation &&
               AheadOfRunner(*placed) <= kTintReturnsWithin;
    };
    // The closing tile's marking has already reset the location, so this tint is the default one.
    // The flag makes the fade start once, and not before the sub-location was entered.
    if (_enteredSubLocation && std::ranges::any_of(_placedSegments[TrackLayers::Ground], isNearExit)) {
        ChangeObjectTint(CurrentLocation()->GetObjectTint(), true);
        _enteredSubLocation = false;
    }

    if (!_activeTrackSegment) return;
    // Taking the mark off the tile makes it act once, though the same tile stays active over many
    // updates. If a tile carries both marks, the start is handled first and the end on the next
    // update.
    if (std::exchange(_activeTrackSegment->TrackEventStartedOnTile, None) != None) {
        SubLocationChanged(true);
        _enteredSubLocation = true;
    } else if (const TrackEventType ended = std::exchange(_activeTrackSegment->TrackEventEndedOnTile, None);
               ended != None) {
        Log::Info("Track Event Ended {}", EnumName(ended));
        SubLocationChanged(true);
    }
}

void TrackManager::SubLocationChanged(bool animate) {
    const LocationData& location = *CurrentLocation();
    _engine->GameAudio()->LocationChangedAsync(location.GetBGMusic(), 0);
    ChangeObjectTint(location.GetObjectTint(), animate);
    // A sub-location shown without a fade sets the flag here, so that UpdateSubLocationMarks still
    // brings the tint back near its end.
    if (!animate && !location.IsDefaultSubLocation()) _enteredSubLocation = true;
}

void TrackManager::ChangeSkyboxTint(Color color, bool animate) {
    ChangeTint("_SkyboxTint", _skyboxTintTween, color, animate);
}

void TrackManager::ChangeObjectTint(Color color, bool animate) {
    Log::Info("Changing Object Tint");
    ChangeTint("_ObjectTint", _objColourTween, color, animate);
}

void TrackManager::ChangeTint(const char* name, Tween& tween, Color color, bool animate) {
    const auto show = [name](Color now) { ShaderValues::Global().SetColor(name, now); };
    // The running fade must stop first, or two would write the same shader value. The new one
    // begins at the colour now showing, so an interrupted fade does not jump.
    tween.Kill();
    if (!animate) return show(color);
    tween = Tween::Value(this, ShaderValues::Global().GetColor(name), color, kTintSeconds, show).Eased(Ease::InOutQuad);
}

void TrackManager::ChangeSkyboxColor(Color top, Color bottom) {
    Log::Info("Changing skybox color");
    ShaderValues::Global().SetColor("_TopColor", top);
    ShaderValues::Global().SetColor("_BottomColor", bottom);
}
