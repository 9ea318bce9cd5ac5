/*
 * Builds one tile's scenery by drawing models at random along its length, adding the fixed parts,
 * and dropping triangles that face down near the ground. BuildScenery makes one random stream from
 * the seed and hands it through the rows in order, so a row that draws more or fewer numbers
 * changes the rows after it. ScatterRow fills one side with one row's models.
 */
#include "bake/track/Scenery.h"

#include <algorithm>

#include "bake/track/TileSet.h"
#include "platform/core/Random.h"

namespace bake {
namespace {

using platform::RandomStream;

/// Nobody sees the undersides of what stands this low.
constexpr float kGroundClearance = 0.5f;
// Keeps the loop in ScatterRow moving: a row with an `every` of 0 would never reach the end of the
// tile.
constexpr float kLeastSpacing = 1;

/// Draws from a list, never the same item twice running.
class Picker {
public:
    explicit Picker(const Value& list) : _items(list.Items()) {}

    const Value& Next(RandomStream& random) {
        static const Value nothing;
        if (_items.empty()) return nothing;
        const int count = static_cast<int>(_items.size());
        // After the first draw it steps on by 1 to count - 1 and wraps round: of four items, item
        // 3 is followed by 0, 1 or 2. A list of one repeats its item.
        _last = _last < 0 ? random.Range(0, count) : (_last + random.Range(1, count)) % count;
        return _items[_last];
    }

private:
    const std::vector<Value>& _items;
    int _last = -1;
};

float YawOf(const Value& facing, float side, RandomStream& random) {
    const std::string way = facing.TextOr("road");
    if (!HasWord("road runner any", way)) facing.Fail("things face the road, the runner or any way");
    return way == "road" ? -90 * side : way == "runner" ? 180 : random.Range(0.0f, 360.0f);
}

void ScatterRow(const Value& row, float side, Palette palette, RandomStream& random, ModelBuilder& builder, Mesh& mesh) {
    const float every = std::max(row.Required("every").Number(), kLeastSpacing);
    const glm::vec2 jitter = ReadVec2(row["jitter"]), scale = ReadVec2(row["scale"], glm::vec2(1));
    Picker models(row.Required("pick")), schemes(row["colors"]);
    // With an `every` of 6 and no `from`, models stand at 3, 9, 15, 21 and 27; the next tile's
    // first, at 33, keeps the gap.
    for (float z = row["from"].NumberOr(every / 2); z < kTileLength; z += every) {
        if (random.Value() >= row["chance"].NumberOr(1)) continue;
        // The palette is this call's own copy, but colors set for one model stay for the next
        // unless its scheme sets them again.
        for (const Value& color : schemes.Next(random).Items()) palette[color.Name()] = ReadColor(color, palette);
        Mesh model = builder.Build(models.Next(random).Text(), row.Where(), palette).Merged();
        const glm::vec3 at{side * row["x"].NumberOr(0) + random.Range(-jitter.x, jitter.x), row["y"].NumberOr(0),
                           z + random.Range(-jitter.y, jitter.y)};
        const float yaw = YawOf(row["facing"], side, random);
        model.Transform(Placement(at, {0, yaw, 0}, glm::vec3(random.Range(scale.x, scale.y))));
        mesh.Append(model);
    }
}

// Only indices go; the vertices stay, so the remaining indices still point at the right ones.
void DropUndersides(Mesh& mesh) {
    std::vector<uint32_t> kept;
    for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
        const bool hidden = std::all_of(corner, corner + 3, [&](uint32_t index) {
            const Vertex& vertex = mesh.vertices[index];
            return vertex.position.y < kGroundClearance && vertex.normal.y < -0.5f;
        });
        if (!hidden) kept.insert(kept.end(), corner, corner + 3);
    }
    mesh.indices = std::move(kept);
}

}  // namespace

Mesh BuildScenery(const Value& scenery, const Palette& palette, uint64_t seed, ModelBuilder& builder) {
    RandomStream random(seed);
    Mesh mesh;
    for (const Value& row : scenery["rows"].Items()) {
        row.AllowOnly("pick colors x y every from jitter scale chance facing side");
        const std::string side = row["side"].TextOr(row["x"] ? "both" : "right");
        if (side != "right") ScatterRow(row, -1, palette, random, builder, mesh);
        if (side != "left") ScatterRow(row, 1, palette, random, builder, mesh);
    }
    // The ground comes last, so that what stands on it spares its pixels.
    for (const Value& part : scenery["parts"].Items()) mesh.Append(builder.BuildPart(part, palette).Merged());
    DropUndersides(mesh);
    return mesh;
}

}  // namespace bake
