/*
 * Feeds tiles drawn as text to the track code and looks at what is refused and where the pieces of
 * an accepted tile land. TileSource turns a few rows into a full source, which TileSet reads and
 * MakeTile turns into a template. The pool rules run on a small folder of real files instead.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "bake/core/Host.h"
#include "bake/core/Sources.h"
#include "bake/track/PoolRules.h"
#include "bake/track/TileTemplate.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// One tile whose rows, nearest first, are these and then empty ones.
Source TileSource(std::vector<std::string> rows, const std::string& head = "") {
    // Rows beyond those given are empty, so a case lists only as far as its last obstacle.
    rows.resize(kRows, "...");
    Source source;
    source.key = "Test";
    source.text = head + "\npicture: |\n";
    // The picture is written farthest row first, so the rows are walked backwards.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) source.text += "  " + *row + "\n";
    return source;
}

TEST(TileSet, RefusesWhatCannotFairlyBeRunThrough) {
    const std::pair<Source, const char*> cases[] = {
        {TileSource({"...", "H.."}), "must stay clear"},
        {TileSource({"...", "...", "W=W"}), "no way through"},
        {TileSource({"...", "...", "H..", "...", "...", "..W"}), "too soon"},
        {TileSource({"...", "...", "B.."}, "type: Vehicle"), "cannot slide"},
        {TileSource({}, "type: LocationSpawner"), "needs a portal"},
        {TileSource({".?."}), "is not three of"},
    };
    for (const auto& [source, message] : cases) {
        EXPECT_THAT([&] { TileSet::Read(source); }, ThrowsMessage<Problem>(HasSubstr(message)));
    }
}

TEST(TileTemplate, PutsCellsInTheirLanesAndStartsEachStarPathWithASparePoint) {
    const TileSet set = TileSet::Read(TileSource({"*..", "*..", "..H", "*.."}));
    const Json tile = MakeTile(set, set.layouts[0], [](const std::string&) { return Json::object(); });

    const Json& paths = tile["TrackSegment"]["StarPaths"];
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0]["Path"].size(), 3u);
    EXPECT_EQ(paths[1]["Path"][1][0], -3);
    EXPECT_EQ(paths[1]["Path"][1][2], 10.5);
    // Lanes lie at -3, 0 and 3, and a row's middle at 3 times its index plus 1.5: the H in row 2
    // is at 7.5, the star in row 3 at 10.5.
    EXPECT_EQ(tile["children"].back()["children"][0]["position"], Json({3, 0, 7.5}));
}

TEST(PoolRules, NameThePoolThatALocationLacks) {
    const ScratchFolder folder;
    WriteFile(folder.Root() / "Plain.tile.yaml", TileSource({}).text);
    WriteFile(folder.Root() / "Moon.kit.yaml", "DefaultPool: {BlankSegments: [Plain]}");
    Problems problems;
    const Sources sources(folder.Root(), problems);
    // The pool is not empty, but one tile does not serve each layer and type it must cover.
    EXPECT_THAT(
        [&] { CheckPools(Value::Parse(*sources.Find("kit.yaml", "Moon")), sources); },
        ThrowsMessage<Problem>(HasSubstr("BlankSegments lacks a Normal tile of layer Ground and type Vehicle")));
}

}  // namespace
}  // namespace bake
