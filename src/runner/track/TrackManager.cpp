/*
 * Moves the track past the runner and keeps each layer's list of tiles in step with that movement.
 * UpdateLoop scrolls first, because adding tiles, dropping them and finding the one under the
 * runner all measure from the node's new position. Tiles join at the back of a list and leave from
 * the front, so a list stays ordered from the oldest to the farthest.
 */
#include "runner/track/TrackManager.h"

#include "platform/text/Text.h"
#include "runner/engine/GameEngine.h"
#include "runner/track/AbstractScrollable.h"
#include "runner/track/PlacedSegment.h"
#include "runner/track/TrackSegment.h"

namespace {

/// A tile goes once its start is this many of its lengths behind the runner.
constexpr float kLengthsKeptBehind = 2;

}  // namespace

void TrackManager::UpdateLoop() {
    ScrollTrack();
    UpdateTrackSegment();
}

void TrackManager::RegisterForScrollUpdates(Ref<AbstractScrollable> scrollable) {
    _scrollUpdateables.push_back(scrollable);
}

void TrackManager::UnRegisterForScrollUpdates(Ref<AbstractScrollable> scrollable) {
    std::erase(_scrollUpdateables, scrollable);
}

void TrackManager::ScrollTrack() {
    const float delta = _engine->CurrentActorsRunningSpeed() * Time::Delta();
    GetNode().SetLocalPosition(GetNode().LocalPosition() - kForward * delta);
    // By index, since scenery may register more scenery.
    for (size_t i = 0; i < _scrollUpdateables.size(); ++i) {
        if (const Ref<AbstractScrollable> scrollable = _scrollUpdateables[i]) scrollable->Scroll(delta);
    }

    using enum GameEngine::GameState;
    const GameEngine::GameState state = _engine->CurrentState();
    // Tiles and scenery still move in these states, but the run's distance and the event counters
    // stand still.
    if (state == Intro || state == Cutscene || state == Tutorial || state == TutorialPrompt) return;
    _totalDistance += delta;
    AdvanceCounters(delta);
}

void TrackManager::UpdateTrackSegment() {
    for (const TrackLayers layer : kAllTrackLayers) {
        const PlacedSegments& tiles = _placedSegments[layer];
        // A newest record without a segment is still being made, so the layer waits for it before
        // it grows again.
        if (tiles.empty() || !tiles.back()->Segment || AheadOfRunner(*tiles.back()) >= DIST_FROM_CAMERA) continue;
        // During the boss event, layers other than the boss's own grow without pickups.
        SpawnNextTrackSegment(layer, layer == TrackLayers::Boss || _currentTrackEvent != TrackEventType::Boss);
    }
    if (_canRemoveTiles) RemoveHiddenTrackSegments();
    FindActiveTrackSegment();
    UpdateSubLocationMarks();
    if (DebugTrackSegmentLabel && _activeTrackSegment && _activeTrackSegment->Segment) {
        DebugTrackSegmentLabel->SetText(_activeTrackSegment->Segment->GetNode().Name());
    }
}

void TrackManager::RemoveHiddenTrackSegments() {
    for (const TrackLayers layer : kAllTrackLayers) {
        PlacedSegments& tiles = _placedSegments[layer];
        if (tiles.empty() || !tiles.front()->Segment) continue;
        // A tile 30 long stays until it begins more than 60 behind. At most one tile per layer
        // goes in each call.
        if (AheadOfRunner(*tiles.front()) >= -kLengthsKeptBehind * WorldLength(tiles.front()->SegmentLength)) continue;

        Log::Info("Destroying track element {}", EnumName(layer));
        tiles.front()->Discard();
        tiles.erase(tiles.begin());
        if (layer == TrackLayers::Ground) Rebase();
    }
}

void TrackManager::FindActiveTrackSegment() {
    for (const std::shared_ptr<PlacedSegment>& placed : _placedSegments[TrackLayers::Ground]) {
        // The last tile that begins at or behind the runner wins. If none has a segment yet, the
        // earlier choice stands.
        if (AheadOfRunner(*placed) > 0) return;
        if (placed->Segment) _activeTrackSegment = placed;
    }
}

float TrackManager::WorldLength(int segmentLength) const {
    return static_cast<float>(segmentLength * _engine->GameSettings->TileSize());
}

float TrackManager::AheadOfRunner(const PlacedSegment& placed) const {
    // Tile positions are local to the moving node: a tile at 100 with the node at -70 begins 30
    // ahead.
    return placed.Position.z + GetNode().LocalPosition().z;
}

bool TrackManager::WarmingUp() const {
    return _engine->GameSettings->TilesToSpawnBeforeStart() > _amountOfTilesSpawned;
}
