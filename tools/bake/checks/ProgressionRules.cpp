/*
 * Checks that the missions, rewards, inventory and hideout content of a bake fit together and
 * cannot leave a player stuck. Four rules register themselves through the constants at the end;
 * each receives an Inspection, walks its components or records, and reports through it. The
 * helpers whose names end in Fault return the first reason they find, or an empty string, so one
 * call names one fault and later tests may lean on earlier ones. The rules pass nothing to each
 * other, so they may run in any order.
 */
#include "bake/checks/Inspection.h"
#include "platform/core/JsonMapping.h"
#include "progression/hideout/HideoutSaveData.h"
#include "progression/missions/MissionService.h"
#include "progression/missions/TimedObjectiveBlueprint.h"
#include "progression/rewards/RewardsService.h"
#include "runner/track/TrackCollection.h"
#include "services/content/BossData.h"
#include "services/content/CharacterData.h"
#include "services/content/HideoutItemData.h"
#include "services/content/InventoryDatabase.h"
#include "services/content/LocationData.h"
#include "services/content/VehicleData.h"

namespace bake {
namespace {

using namespace Lumo::Game::Missions;

// The hero runs about this many units a second, and the missions must stay open up to this level.
constexpr float kRunnerSpeed = 9;
// TimedFault tries each level from 0 up to and including this one, at three difficulties each.
constexpr int kHighestLevel = 200;
// BossFault accepts exactly this level and spells the number out in its message, so the two change
// together.
constexpr int kBossFirstLevel = 3;
// This is a minimum: CheckInventory lets more locations pass.
constexpr size_t kLocations = 4;
constexpr std::array kBosses{"GrizmoldBossData", "VesperraBossData", "DuskraithBossData"};

// Entries of several kinds can share a key, so the kind is compared as well. A key without entries
// gives false.
bool Exists(std::string_view key, std::string_view kind) {
    return std::ranges::any_of(Catalogue::Get().Find(key), [kind](const auto* entry) { return entry->Kind == kind; });
}

/// Why a blueprint of either list would not show or count; empty if it would.
std::string LookFault(const ObjectiveBlueprint& blueprint, const Inspection& content) {
    if (!Exists(blueprint.IconKey(), "sprite")) return "there is no sprite " + blueprint.IconKey();
    // Only alpha is tested, since a colour with no alpha is invisible whatever its red, green and
    // blue.
    if (blueprint.ObjectiveColor.a <= 0) return "an objective needs an ObjectiveColor that shows";
    if (blueprint.Archetype() == ObjectiveArchetype::Dodge)
        return "nothing reports a Missed object, so a dodge never ends";

    // Both archetypes count pickups, so they share the demand on TargetInteraction; the others
    // skip it.
    const bool collects = blueprint.Archetype() == ObjectiveArchetype::Collection ||
                          blueprint.Archetype() == ObjectiveArchetype::PowerupCollection;
    if (collects && blueprint.TargetInteraction != ObjectiveInteraction::Collided) return "pickups report Collided";

    const AssetPtr<TrackCollection> pickups = Assets::TryLoad<TrackCollection>("TrackCollection");
    // Without a track collection there are no pickups to compare with, so the tests below are
    // skipped instead of failed.
    if (!pickups) return "";
    // Counts the components of the pickup's root whose type AllowedTypes names. With components A,
    // B and C and AllowedTypes of A and C the result is 2, which fails the demand for exactly one.
    const auto counted = [&](const AssetReference& pickup) {
        const Ref<Node> root = content.TemplateRoot(pickup.Key);
        // A missing template gives 0 and so fails that demand too. The type is spelt out because
        // both returns of the lambda must have the same type, and count_if gives a signed
        // difference.
        if (!root) return std::ptrdiff_t{0};
        return std::ranges::count_if(root->GetAll<Component>(), [&](const Ref<Component>& component) {
            return std::ranges::count(blueprint.AllowedTypes, component->GetTypeName()) > 0;
        });
    };
    if (blueprint.Archetype() == ObjectiveArchetype::Collection && counted(pickups->BasicPickup) != 1) {
        return "AllowedTypes must name exactly one of the star's own components";
    }
    if (blueprint.Archetype() == ObjectiveArchetype::PowerupCollection && counted(pickups->Powerup) != 1) {
        return "AllowedTypes must name exactly one of the power-up's own components: PowerupPickup";
    }
    return "";
}

/// Why the timed blueprint could stall or lose its sub-objectives; empty if it could not.
std::string TimedFault(const TimedObjectiveBlueprint& timed, const MissionService& service) {
    if (timed.AllowedSubObjectives.empty()) return "a timed objective needs AllowedSubObjectives";
    if (timed.DifficultyAdjustment < 0) return "a strong player must get less time, not more";
    for (const AssetPtr<ObjectiveBlueprint>& sub : timed.AllowedSubObjectives) {
        // Either list will do, because a sub-objective may also be a mission objective in its own
        // right.
        const bool listed = std::ranges::count(service.SubObjectiveBlueprints, sub) ||
                            std::ranges::count(service.ObjectiveBlueprints, sub);
        if (!listed) return sub->Key() + " is in no list of the MissionService, so a saved mission would lose it";
        if (sub->Archetype() == ObjectiveArchetype::Timed) return sub->Key() + " cannot run against a clock itself";
        if (sub->DifficultyAdjustment < 0) return sub->Key() + " must ask more of a strong player, not less";
        // Only a distance can be weighed against the clock through the running speed; other
        // archetypes are done here.
        if (sub->Archetype() != ObjectiveArchetype::Distance) continue;
        for (int level = 0; level <= kHighestLevel; ++level) {
            // The same difficulty and level go to the clock and to the distance, so the pair
            // compared is one that a single player could be given.
            for (const float difficulty : {0.0f, 0.5f, 1.0f}) {
                const int limit = timed.GetNextTargetScore(difficulty, 0, level);
                const int target = sub->GetNextTargetScore(difficulty, 0, level);
                // The target must stay strictly below what the hero covers in the time. A limit of
                // 30 seconds allows 9 * 30 = 270 units, so a target of 269 passes and 270 is
                // reported.
                if (static_cast<float>(target) < kRunnerSpeed * static_cast<float>(limit)) continue;
                return fmt::format("{} asks {} in {} seconds at level {}", sub->Key(), target, limit, level);
            }
        }
    }
    return "";
}

/// Why the blueprints that missions are drawn from could stall the game; empty if they could not.
std::string PoolFault(const MissionService& service) {
    std::set<ObjectiveArchetype> kinds;
    int openAtOne = 0;
    for (const AssetPtr<ObjectiveBlueprint>& blueprint : service.ObjectiveBlueprints) {
        // This test has to come before the first use of the pointer.
        if (!blueprint) return "ObjectiveBlueprints holds an empty entry";
        kinds.insert(blueprint->Archetype());
        // Bosses are noted in kinds but go no further: BossFault demands a Weight of them, and
        // they do not count towards the openings at mission 1.
        if (blueprint->Archetype() == ObjectiveArchetype::Boss) continue;
        if (blueprint->Weight != 0) return blueprint->Key() + " has a Weight, so it would be due after every boss";
        // Levels 0 and 1 both count as open from the start, but only for a blueprint that is
        // usable.
        if (blueprint->MinMissionLevelNeeded <= 1 && blueprint->IsUsable()) ++openAtOne;
    }
    // Each of these archetypes must occur at least once. Dodge is left out because LookFault
    // refuses it.
    for (const ObjectiveArchetype kind :
         {ObjectiveArchetype::Collection, ObjectiveArchetype::Distance, ObjectiveArchetype::PowerupCollection,
          ObjectiveArchetype::Timed, ObjectiveArchetype::Boss}) {
        if (!kinds.contains(kind)) return "ObjectiveBlueprints has no " + EnumName(kind) + " blueprint";
    }
    if (openAtOne < 2) return "two objectives other than a boss must be open by mission 1";
    return "";
}

// Why a boss blueprint would upset the order of missions; empty if it would not. CheckMissions
// asks this only for the Boss archetype, and only once LookFault has found nothing.
std::string BossFault(const ObjectiveBlueprint& boss) {
    if (boss.TargetInteraction != ObjectiveInteraction::Defeated) return "a boss objective counts Defeated";
    if (boss.BaseTargetScore != 1) return "a boss objective asks for one boss at first";
    if (boss.MinMissionLevelNeeded != kBossFirstLevel) return "the first boss comes at mission 3";
    // PoolFault demands a Weight of 0 from all other archetypes, so among the mission objectives a
    // Weight above 0 belongs to bosses alone.
    if (boss.Weight < 1) return "a boss needs a Weight of at least one mission";
    return "";
}

// Faults of the pool as a whole are reported on the asset that holds the service, faults of a
// blueprint on the blueprint's own asset.
void CheckMissions(const Inspection& content) {
    content.ForEachComponent<MissionService>([&](const std::string& key, const MissionService& service) {
        if (const std::string fault = PoolFault(service); !fault.empty())
            content.Report(key, "ObjectiveBlueprints", fault);
        // A blueprint that stands in both lists is looked at twice; Problems::Lines later keeps
        // one copy of equal lines.
        for (const auto* list : {&service.ObjectiveBlueprints, &service.SubObjectiveBlueprints}) {
            for (const AssetPtr<ObjectiveBlueprint>& blueprint : *list) {
                // An empty entry has no key to report under; PoolFault looks for those in
                // ObjectiveBlueprints.
                if (!blueprint) continue;
                std::string fault = LookFault(*blueprint, content);
                if (fault.empty() && blueprint->Archetype() == ObjectiveArchetype::Boss) fault = BossFault(*blueprint);
                // The cast gives an empty pointer for other blueprints, and an earlier fault keeps
                // TimedFault from running, so the first reason stands.
                if (const auto timed = blueprint.As<TimedObjectiveBlueprint>(); fault.empty() && timed) {
                    fault = TimedFault(*timed, service);
                }
                if (!fault.empty()) content.Report(blueprint->Key(), "", fault);
            }
        }
    });
}

/// Why the bands would leave a mission number without a rule, or the first mission without its reward.
std::string BandsFault(const std::vector<RewardBands>& bands) {
    // Must come first, because front() needs at least one band.
    if (bands.empty()) return "rewards need RewardBands";
    if (bands.front().MinMaxBands.x != 0) return "the first band starts at 0";
    if (bands.front().MissionSpacingBetweenUnlocks > 1) return "the first band's spacing must be 1 to reward mission 0";
    for (size_t i = 0; i < bands.size(); ++i) {
        const Vec2 band = bands[i].MinMaxBands;
        // The lower limit needs no test of its own: the first band starts at 0, and each later one
        // starts where a rising band ended.
        if (band.x >= band.y || band.y > 1000) return fmt::format("band {} must run up, within 0 to 1000", i);
        // Bands 0 to 5 and 5 to 20 join. Bands 0 to 5 and 6 to 20 leave a gap, and 0 to 5 and 4 to
        // 20 overlap; both are reported after band 0. The last band has no successor to compare
        // with.
        if (i + 1 < bands.size() && bands[i + 1].MinMaxBands.x != band.y)
            return fmt::format("a gap or overlap after band {}", i);
    }
    return "";
}

void CheckRewards(const Inspection& content) {
    content.ForEachComponent<RewardsService>([&](const std::string& key, const RewardsService& service) {
        if (const std::string fault = BandsFault(service.RewardBands); !fault.empty())
            content.Report(key, "RewardBands", fault);
    });
    for (const AssetPtr<HideoutItemData>& item : content.Records<HideoutItemData>()) {
        // The relationships are bit flags, and popcount takes only unsigned types. A value of
        // binary 100 has one villain and passes; 110 has two and is reported.
        const auto villains = static_cast<unsigned>(item->VillainRelationships);
        if (std::popcount(villains) > 1)
            content.Report(item->Key(), "VillainRelationships", "a reward is tied to one villain at most");
        // Items unlocked by default wait for nothing, so their mission number does not matter
        // here.
        if (!item->UnlockedByDefault && villains == 0 && item->MinMissionRequired != 0) {
            content.Report(item->Key(), "MinMissionRequired",
                           "only a villain's reward may wait for a mission: it would jump the queue");
        }
    }
}

/// The records of the built-in catalogue.
AssetList<AssetData> BuiltIn() {
    const AssetPtr<InventoryDatabase> catalogue = Assets::TryLoad<InventoryDatabase>("InventoryDatabase");
    // The caller gets its own list, which InventoryRecords then changes; without a catalogue it is
    // empty.
    return catalogue ? catalogue->Items : AssetList<AssetData>();
}

/// The records that the inventory ever holds: the built-in catalogue's and every pack's.
AssetList<AssetData> InventoryRecords(const Inspection& content) {
    AssetList<AssetData> records = BuiltIn();
    // Empty entries go here, so users of the result may follow each pointer without a test.
    std::erase(records, nullptr);
    for (const AssetPtr<AssetData>& record : content.Records<AssetData>()) {
        const auto entries = Catalogue::Get().Find(record->Key(), "AssetData");
        // A non-empty bundle marks a pack's record. Records outside the packs count only when the
        // catalogue lists them, so they are not added here.
        if (std::ranges::any_of(entries, [](const auto* entry) { return !entry->Bundle.empty(); }))
            records.push_back(record);
    }
    return records;
}

// Looks in two directions: no record may stay locked for good, and the heroes, vehicles, bosses
// and locations that the game counts on must be present.
void CheckInventory(const Inspection& content) {
    // Content without a catalogue is no game yet.
    if (!Assets::TryLoad<InventoryDatabase>("InventoryDatabase")) return;
    const AssetList<AssetData> records = InventoryRecords(content);
    const auto report = [&](const std::string& message) { content.Report("InventoryDatabase", "Items", message); };
    for (const AssetPtr<AssetData>& record : records) {
        // Hideout items are exempt because rewards can unlock them; CheckRewards and CheckHideout
        // look after those.
        if (record.As<HideoutItemData>()) continue;
        if (!record->UnlockedByDefault)
            content.Report(record->Key(), "", "nothing but UnlockedByDefault ever unlocks it");
    }
    // The type_identity argument carries only a type, which lets the call deduce T without naming
    // the template operator. The cast is tested before the record is handed to the test.
    const auto has = [&]<class T>(std::type_identity<T>, auto test) {
        return std::ranges::any_of(
            records, [&](const AssetPtr<AssetData>& record) { return record.As<T>() && test(*record.As<T>()); });
    };
    for (const Enumerator& member : Enumerators<GameCharacter>()) {
        const auto hero = static_cast<GameCharacter>(member.Value);
        if (hero == GameCharacter::None) continue;
        if (!has(std::type_identity<CharacterData>(),
                 [&](const CharacterData& data) { return data.CharacterName == hero; })) {
            report("there is no record of " + EnumName(hero));
        }
        // A vehicle open to every character serves each hero in turn, so one such vehicle is
        // enough for all of them.
        const auto usable = [&](const VehicleData& vehicle) {
            return vehicle.CharacterRelationships == kEveryCharacter ||
                   vehicle.IsCharacterInCharacterRelationships(hero);
        };
        if (!has(std::type_identity<VehicleData>(), usable)) report(EnumName(hero) + " has no vehicle");
    }
    // Bosses are found by the key of their record, so renaming a record means changing kBosses
    // too.
    for (const char* boss : kBosses) {
        if (!has(std::type_identity<BossData>(), [&](const BossData& data) { return data.Key() == boss; })) {
            report(std::string("there is no ") + boss);
        }
    }
    const auto locations = std::ranges::count_if(
        records, [](const auto& record) { return record.template As<LocationData>() != nullptr; });
    if (static_cast<size_t>(locations) < kLocations)
        report(fmt::format("there are {} locations, not {}", locations, kLocations));
}

// Hideout items must stand in the built-in catalogue itself, and the default room of each hero may
// use only those items and existing templates.
void CheckHideout(const Inspection& content) {
    if (!Assets::TryLoad<InventoryDatabase>("InventoryDatabase")) return;
    const AssetList<AssetData> builtIn = BuiltIn();
    const auto inCatalogue = [&](std::string_view key) {
        return std::ranges::any_of(builtIn, [key](const auto& asset) {
            // BuiltIn may hold empty entries, unlike InventoryRecords, so the pointer is tested
            // first.
            return asset && asset.template As<HideoutItemData>() && asset->Key() == key;
        });
    };
    for (const AssetPtr<HideoutItemData>& item : content.Records<HideoutItemData>()) {
        if (!inCatalogue(item->Key())) {
            content.Report(item->Key(), "",
                           "a hideout item belongs in InventoryDatabase: rewards only look when a profile loads");
        }
    }
    for (const Enumerator& member : Enumerators<GameCharacter>()) {
        const auto hero = static_cast<GameCharacter>(member.Value);
        if (hero == GameCharacter::None) continue;
        const std::string key = EnumName(hero) + "HideoutLayout";
        const AssetPtr<TextAsset> layout = Assets::TryLoad<TextAsset>(key);
        // A missing layout and one that cannot be read both end up empty, so a single message
        // below covers the two cases.
        const std::optional<HideoutRoomSaveData> room =
            layout ? FromJson<HideoutRoomSaveData>(layout->Text) : std::nullopt;
        if (!room) {
            content.Report(key, "", "each hero needs a default room " + key);
            // The remaining heroes are still checked.
            continue;
        }
        // Name and Prefab are looked up apart, the one among hideout items and the other among
        // templates, so one item can bring two reports.
        for (const HideoutRoomItem& item : room->RoomItems) {
            if (!inCatalogue(item.Name))
                content.Report(key, item.Name, item.Name + " is no hideout item of InventoryDatabase");
            if (!Exists(item.Prefab, "template"))
                content.Report(key, item.Prefab, "there is no template " + item.Prefab);
        }
        // A room may go without wallpaper, either by leaving the member out or by leaving it
        // empty.
        if (room->Wallpaper && !room->Wallpaper->empty() && !inCatalogue(*room->Wallpaper)) {
            content.Report(key, *room->Wallpaper, *room->Wallpaper + " is no hideout item of InventoryDatabase");
        }
    }
}

// These constants exist for their constructors, which add the functions to ContentRule::All() when
// this file's statics are set up. A new rule needs such a constant, or it never runs.
const ContentRule kMissions(&CheckMissions);
const ContentRule kRewards(&CheckRewards);
const ContentRule kInventory(&CheckInventory);
const ContentRule kHideout(&CheckHideout);

}  // namespace
}  // namespace bake
