/*
 * Checks that a boss's track patterns can carry a fight through to its end. Each pattern of each
 * boss is run through the same test, with a flag that separates the three fight patterns from the
 * one that follows the fight, and the first fault found in a pattern is reported under its field
 * name.
 */
#include "bake/checks/Inspection.h"
#include "runner/track/TrackSegment.h"
#include "services/content/BossData.h"

namespace bake {
namespace {

/// Why that pattern would stall a fight; empty if it would not.
std::string FaultOf(const Inspection& content, const TrackSegmentPool& pattern, bool isFight) {
    if (!pattern.HasPlacement(TrackPlacement::Normal)) return "a boss's pattern needs a Normal segment";
    for (const TrackSegmentData& segment : pattern.Segments) {
        const std::string& key = segment.TrackSegment.Key;
        // A key without a template gives a null root, which ends up as "is no tile" below instead
        // of being followed.
        const Ref<Node> root = content.TemplateRoot(key);
        const Ref<TrackSegment> tile = root ? root->Get<TrackSegment>() : nullptr;
        if (!tile || !root->Find("Obstacles")) return key + " is no tile";
        // Either kind of position will do, and only a fight needs one.
        if (isFight && tile->PowerupPositions.empty() && tile->GeneratedPowerupPositions.empty()) {
            return key + " has no place for a power-up, so the boss cannot be beaten";
        }
        if (!isFight && root->Find("Obstacles")->ChildCount() > 0) return key + " has obstacles after the fight";
    }
    return "";
}

void CheckBossPatterns(const Inspection& content) {
    for (const AssetPtr<BossData>& boss : content.Records<BossData>()) {
        const auto check = [&](std::string_view field, const TrackSegmentPool& pattern, bool isFight) {
            const std::string fault = FaultOf(content, pattern, isFight);
            if (!fault.empty()) content.Report(boss->Key(), field, fault);
        };
        check("BossEasyTrackPattern", boss->BossEasyTrackPattern, true);
        check("BossMediumTrackPattern", boss->BossMediumTrackPattern, true);
        check("BossHardTrackPattern", boss->BossHardTrackPattern, true);
        check("BossCompleteTrackPattern", boss->BossCompleteTrackPattern, false);
    }
}

const ContentRule kBossPatterns(&CheckBossPatterns);

}  // namespace
}  // namespace bake
