/*
 * Hands out segments from a bag of indices, choosing at random among those that fit the wanted
 * placement and the lane of the last exit. Each pick moves an index from the available list to the
 * used one, whose last entry gives the next exit lane.
 */
#include "services/content/TrackSegmentPool.h"

#include <numeric>

#include "app/startup/Services.h"
#include "app/util/RandomService.h"
#include "platform/device/Device.h"

namespace {

/// How far aside of the last exit a segment may be entered.
constexpr float kLaneReach = 3;

}  // namespace

std::string TrackSegmentPool::NewRandomID() {
    return Device::NewGuid(true);
}

void TrackSegmentPool::Setup() {
    _availableSegments.resize(Segments.size());
    std::iota(_availableSegments.begin(), _availableSegments.end(), 0);
    _usedSegments.clear();
}

bool TrackSegmentPool::HasPlacement(TrackPlacement placementType) const {
    return std::ranges::any_of(Segments,
                               [=](const TrackSegmentData& each) { return each.TrackPlacement == placementType; });
}

// No lane means that the entry is not checked. After an exit at x = -3, entries from -6 to 0 fit,
// both ends included.
std::vector<size_t> TrackSegmentPool::Candidates(TrackPlacement placementType, std::optional<float> lane) const {
    std::vector<size_t> candidates;
    for (const size_t index : _availableSegments) {
        const TrackSegmentData& segment = Segments[index];
        if (segment.TrackPlacement != placementType) continue;
        if (!lane || std::abs(segment.EntryPoint.x - *lane) <= kLaneReach) candidates.push_back(index);
    }
    return candidates;
}

std::optional<TrackSegmentData> TrackSegmentPool::SelectFromPool(TrackPlacement placementType, int sublocation) {
    if (Segments.empty()) return std::nullopt;
    // Read before any refill, since Setup clears the used list and the lane would be lost. A fresh
    // bag starts from lane 0.
    const float exitLane = _usedSegments.empty() ? 0 : Segments[_usedSegments.back()].ExitPoint.x;
    std::vector<size_t> candidates = Candidates(placementType, exitLane);
    // Also fills the bag on a first draw without Setup. The refill comes once nothing left fits,
    // even if other segments remain.
    if (candidates.empty()) {
        Setup();
        candidates = Candidates(placementType, exitLane);
    }
    // The lane is given up before the placement. The last step cannot come up empty, as the bag
    // has just been refilled from a list that is not empty.
    if (candidates.empty()) candidates = Candidates(placementType, std::nullopt);
    if (candidates.empty()) candidates = _availableSegments;

    const size_t picked = candidates[Services::Random()->RandomRange(RandomID, 0, static_cast<int>(candidates.size()))];
    std::erase(_availableSegments, picked);
    _usedSegments.push_back(picked);
    TrackSegmentData segment = Segments[picked];
    segment.Sublocation = sublocation;
    return segment;
}
