/*
 * Destroys a tile, or marks it for destruction on arrival.
 */
#include "runner/track/PlacedSegment.h"

#include "runner/track/TrackSegment.h"

void PlacedSegment::Discard() {
    DestroyOnLoad = true;
    if (Segment) Segment->GetNode().Destroy();
    Segment = nullptr;
}
