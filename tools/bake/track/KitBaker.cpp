/*
 * Turns a kit into tile templates, meshes and, if it has a location, that location's record.
 * Segments is where these meet: it lists a tile set's segments for a pool or lesson and, on the
 * way, bakes each tile not yet made, which in turn asks for its obstacles and scenery. Keys
 * already made are remembered, so later mentions only refer to them. Looks and variants are dealt
 * out by counters, so the order in which tiles are first named decides what each one wears.
 */
#include "bake/track/KitBaker.h"

#include <nlohmann/json.hpp>

#include "bake/model/ModelBaker.h"
#include "bake/model/Shapes.h"
#include "bake/track/PoolRules.h"
#include "bake/track/Scenery.h"
#include "bake/track/TileTemplate.h"

namespace bake {
namespace {

constexpr int kMostVariants = 32;
constexpr const char* kObstacleMaterial = "Obstacle";

/// The patch of shade that seats an obstacle on the road.
Mesh MakeShade(const Mesh& obstacle, glm::vec4 color) {
    constexpr float kMargin = 0.5f, kThickness = 0.06f, kSquareness = 0.7f;
    constexpr int kDetail = 12;
    const Extent extent = obstacle.Measure();
    // The margin is added once to each dimension, so the shade is 0.5 wider and deeper than the
    // obstacle in all.
    const glm::vec3 size = extent.max - extent.min + kMargin;
    // The cylinder is centred on the origin, so cutting it at height 0 leaves half of its
    // thickness, 0.03.
    Mesh shade = MakeCylinder({size.x, kThickness, size.z}, 0, kSquareness, kDetail).Clipped({0, 1, 0}, 0);
    for (Vertex& vertex : shade.vertices) vertex.color = color;
    return shade;
}

/// Bakes one kit. Each mesh and tile is made when it is first named.
class KitBaker {
public:
    KitBaker(const Source& source, const Sources& sources, Output& output)
        : _key(source.key), _kit(Value::Parse(source)), _sources(sources), _output(output), _builder(sources) {
        _kit.AllowOnly("key colors obstacles scenery tiles location");
        // ReadColor is given the palette as filled so far, so the order of the colors matters.
        for (const Value& color : _kit["colors"].Items()) _palette[color.Name()] = ReadColor(color, _palette);
    }

    void Bake() {
        // The empty value stands for no scenery, so these tiles get keys without a scenery name.
        for (const Value& key : _kit["tiles"].Items()) Segments(TileSet::Named(key, _sources), {});
        if (_kit["location"]) BakeLocation(_kit["location"]);
    }

private:
    void BakeLocation(const Value& location) {
        // Runs before the record is built, so that a location that breaks the rules gets none.
        CheckPools(location, _sources);
        Json record = location.ToJson();
        record["type"] = "LocationData";
        record["DefaultPool"] = Pools(location["DefaultPool"]);
        // Both lists came along in the authored copy, and are emptied here to be filled with baked
        // entries.
        record["SubLocationsPool"] = record["TutorialSegments"] = Json::array();
        for (const Value& pools : location["SubLocationsPool"].Items()) record["SubLocationsPool"].push_back(Pools(pools));
        for (const Value& lesson : location["TutorialSegments"].Items()) {
            // Lessons wear the default pool's scenery, and so share the templates of tiles that
            // the pool has already made.
            const Json segments = Segments(TileSet::Named(lesson, _sources), SceneryOf(location["DefaultPool"]));
            record["TutorialSegments"].push_back({{"Segments", segments}});
        }
        _output.AddAsset("record", _key + "LocationData", "json", record.dump())["type"] = "LocationData";
    }

    const Value& SceneryOf(const Value& pools) const { return _kit["scenery"].Required(pools.Required("scenery").Text()); }

    /// Turns each list of tile sets into one pool for each layer and type.
    Json Pools(const Value& authored) {
        // Starts from a copy, so fields other than the lists of segments pass through unchanged;
        // the scenery's name is needed only here.
        Json result = authored.ToJson();
        result.erase("scenery");
        for (const Value& list : authored.Items()) {
            if (!list.Name().ends_with("Segments")) continue;
            std::map<std::string, Json> pools;
            for (const Value& key : list.Items()) {
                const TileSet set = TileSet::Named(key, _sources);
                // Kit "city", scenery "street", list "EasySegments", layer "Ground" and type
                // "Vehicle" give "citystreetEasySegmentsGroundVehicle".
                const std::string id = _key + SceneryOf(authored).Name() + list.Name() + set.layer + set.type;
                // try_emplace leaves an existing pool alone, so a second set of the same layer and
                // type adds its segments to the first one's.
                Json& pool = pools.try_emplace(id, Json{{"RandomID", id}, {"type", set.type}, {"layer", set.layer}}).first->second;
                for (const Json& segment : Segments(set, SceneryOf(authored))) pool["Segments"].push_back(segment);
            }
            result[list.Name()] = Json::array();
            for (const auto& [id, pool] : pools) result[list.Name()].push_back(pool);
        }
        return result;
    }

    Json Segments(const TileSet& set, const Value& scenery) {
        // Only ground tiles carry scenery. Tiles of other layers have one template that all
        // sceneries share.
        const bool dressed = scenery && set.layer == "Ground";
        Json segments = Json::array();
        for (const Layout& layout : set.layouts) {
            const std::string key = _key + "/" + (dressed ? scenery.Name() + "/" : "") + layout.name;
            // The key holds the layout's name but not its set's, so names must differ across the
            // sets of a kit; a second layout with the same key would get the first one's template.
            if (_made.insert(key).second) {
                Json tile = MakeTile(set, layout, [&](const std::string& obstacle) { return Dress(obstacle); });
                if (dressed) AddScenery(tile, scenery, layout.placement);
                _output.AddAsset("template", key, "json", tile.dump());
            }
            segments.push_back({{"Layer", set.layer}, {"TrackPlacement", layout.placement}, {"TrackSegment", key},
                                {"SegmentLength", kRows}});
        }
        return segments;
    }

    void AddScenery(Json& tile, const Value& scenery, const std::string& placement) {
        scenery.AllowOnly("variants rows parts gate");
        // Counts from 1 and starts over: with three variants, successive tiles get 1, 2, 3, 1.
        const size_t variant = _turns[scenery.Name()]++ % scenery["variants"].WholeOr(1, 1, kMostVariants) + 1;
        const std::string key = _key + "/" + scenery.Name() + std::to_string(variant);
        // A variant's mesh is built at its first turn, so variants whose turn never comes are not
        // baked.
        if (_made.insert(key).second) AddMesh(key, BuildScenery(scenery, _palette, variant, _builder), _output);
        tile["children"].push_back({{"name", "Scenery"}, {"MeshRenderer", {{"Mesh", key}}}});

        // A gate marks the ends of a stretch: at the near edge of a Start tile, and a tile's
        // length further on for other placements.
        if (!scenery["gate"] || placement == "Normal") return;
        tile["children"].push_back({{"name", "Gate"},
                                    {"position", {0, 0, placement == "Start" ? 0 : kTileLength}},
                                    {"rotation", {0, 180, 0}},
                                    {"MeshRenderer", {{"Mesh", scenery["gate"].Text()}}}});
    }

    /// The looks that the kit lists for an obstacle take turns.
    Json Dress(const std::string& obstacle) {
        const Value& listed = _kit.Required("obstacles").Required(obstacle);
        // Must come before the turn is worked out, as a remainder by zero is undefined.
        if (listed.Items().empty()) listed.Fail("expected a list of parts or templates");
        const size_t turn = _turns[obstacle]++ % listed.Items().size();
        const Value& look = listed.Items()[turn];
        // A template look is used as written, without a mesh of its own, but it still takes up a
        // turn.
        if (look["template"]) return look.ToJson();

        const std::string key = _key + "/" + obstacle + std::to_string(turn + 1);
        if (_made.insert(key).second) {
            Mesh mesh = _builder.BuildPart(look, _palette).Merged();
            // The shade is measured from the bare obstacle and joined on before the transform, so
            // that both move and turn together.
            if (obstacle != "balloon" && _palette.contains("shade")) mesh.Append(MakeShade(mesh, _palette["shade"]));
            mesh.Transform(Placement({0, 0, -SetbackOf(obstacle)}, {0, 180, 0}));
            AddMesh(key, mesh, _output);
        }
        return {{"MeshRenderer", {{"Mesh", key}, {"Material", kObstacleMaterial}}}};
    }

    const std::string _key;
    const Value _kit;
    const Sources& _sources;
    Output& _output;
    ModelBuilder _builder;
    Palette _palette;
    // Templates and meshes share this set, so their keys must not collide.
    std::set<std::string> _made;
    // How often each obstacle or scenery has been used, by name; a new name starts at 0.
    std::map<std::string, size_t> _turns;
};

}  // namespace

void BakeKit(const Source& source, const Sources& sources, Output& output) {
    KitBaker(source, sources, output).Bake();
}

void BakeTileSet(const Source& source, const Sources&, Output&) {
    TileSet::Read(source);
}

}  // namespace bake
