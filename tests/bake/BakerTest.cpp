/*
 * Bakes small pieces of content, written on the spot, and reads the results back from disk. A test
 * authors its sources, runs a bake, looks an asset up in catalogue.json by kind and key, and opens
 * the file its entry names. The output and cache folders last for the whole test, so a second bake
 * works on what the first left. Problems are gathered as lines, and the fixture keeps those of its
 * last bake. The tests of shapes build a model in memory and measure its mesh instead.
 */
#include "bake/Baker.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "bake/checks/CheckContent.h"
#include "bake/core/Value.h"
#include "bake/image/Pixels.h"
#include "bake/model/ModelBuilder.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class BakerTest : public testing::Test {
protected:
    void Author(const std::string& file, const std::string& text) { WriteFile(content / file, text); }

    // Reads the content folder afresh, so files written or removed since the last bake count,
    // while out and cache keep their contents. The result is BakeContent's number, which the
    // rebaking test takes as the work done: 3 for three new models, 0 when nothing changed.
    int Bake(bool check = false) {
        Problems found;
        const Sources sources(content, found);
        const int ran = BakeContent(sources, out, cache, found);
        // The check is given the baked output, so it has to follow the bake. Both report into one
        // list, so a test that expects an exact list also proves that the bake added nothing else.
        if (check) CheckContent(sources, out, found);
        problems = found.Lines();
        return ran;
    }

    Json Entry(const std::string& kind, const std::string& key) const {
        const Json catalogue = Json::parse(ReadFile(out / "catalogue.json"));
        for (const Json& entry : catalogue["assets"]) {
            if (entry["kind"] == kind && entry["key"] == key) return entry;
        }
        // This becomes a JSON null, which tests compare with nullptr to say that an asset is
        // absent. Baked calls at() on it, which throws on null, so a missing asset fails the test
        // there.
        return nullptr;
    }

    std::string Baked(const std::string& kind, const std::string& key) const {
        return ReadFile(out / Entry(kind, key).at("file").get<std::string>());
    }

    // Each call overwrites M.model.yaml, so a loop can try one shape after another. What is found
    // while reading the sources stays local and does not reach the fixture's problems.
    Model Build(const std::string& parts) {
        Author("M.model.yaml", "parts: [" + parts + "]");
        Problems found;
        const Sources sources(content, found);
        return ModelBuilder(sources).Build("M", {});
    }

    ScratchFolder folder;
    // Members are initialised in the order they are declared, so folder must stay above the paths
    // made from its root.
    const Path content = folder.Root() / "content", out = folder.Root() / "out", cache = folder.Root() / "cache";
    std::vector<std::string> problems;
};

TEST_F(BakerTest, NamesAssetsByFileDocumentAndFolder) {
    Author("a/Many.record.yaml",
           "key: One\ntype: T\n_base: &b {N: 1, X: 2}\nV: {<<: *b, N: 1.5, S: '7', W: inf}\n---\nkey: Two\ntype: T");
    Author("resources/Fonts/Table.record.yaml", "type: T");
    Author("packs/moon/Rocket.template.yaml", "tag: Ship");
    Author("streaming/Store/list.json", "[]");
    Author("copy/words.csv", "key,fr\nhello,\"Oui, \"\"toi\"\"\n!\"\n");
    Bake();

    EXPECT_THAT(problems, IsEmpty());
    // The merge brings X from the anchor, but V's own N of 1.5 wins over the merged 1. The quoted
    // 7 stays a string, inf becomes one because JSON has no infinity, and neither key nor _base is
    // baked.
    EXPECT_EQ(Baked("record", "One"), R"({"type":"T","V":{"N":1.5,"S":"7","W":"inf","X":2}})");
    EXPECT_EQ(Entry("record", "Two")["type"], "T");
    // Without a key the record takes its name from its path below resources, folder included. The
    // folder below packs, in contrast, names the bundle and not the asset.
    EXPECT_NE(Entry("record", "Fonts/Table"), nullptr);
    EXPECT_EQ(Entry("template", "Rocket")["bundle"], "moon");
    EXPECT_EQ(ReadFile(out / "streaming/Store/list.json"), "[]");
    // In a quoted cell a comma and a line break are text, and a doubled quote stands for one.
    EXPECT_EQ(Json::parse(Baked("record", "Localised/Strings/CMS/Words"))["dataArray"][0]["french"], "Oui, \"toi\"\n!");
}

TEST_F(BakerTest, ReportsEachBrokenFileAtItsLineAndBakesTheRest) {
    const std::string cases[][3] = {
        {"Syntax.record.yaml", "key: Fine\ntype: T\n---\ntype: T\nA: b: c", ":5: "},
        {"Twice.template.yaml", "tag: A\ntag: B", ":2: 'tag' is given twice"},
        {"Alias.record.yaml", "type: T\nA: &a [*a]", ":2: nested too deeply"},
        {"Typo.model.yaml", "parts:\n  - {box: 1}\n  - {box: 1, colour: sky}", ":3: unknown key 'colour'"},
        {"Loop.model.yaml", "parts:\n  - {use: Loop}", ":2: the model 'Loop' uses itself"},
        {"Short.csv", "key,fr\na,b\nc", ":3: 1 cells"},
        {"torn.svg", "<svg xmlns='http://www.w3.org/2000/svg'>\n<g>\n</svg>", ":3: "},
        {"mute.sound.yaml", "sox: synth 0.1 sine 440 vol 0", ":1: the sound is silent"},
        {"z/Fine.record.yaml", "type: T", ":1: record 'Fine' is also in"},
        {"what.doc", "", ":1: unknown format"},
    };
    for (const auto& [file, text, message] : cases) Author(file, text);
    Bake();

    // Ten files, ten problems and a match for each file together mean that no fault is reported
    // twice or sets off another.
    EXPECT_EQ(problems.size(), std::size(cases));
    for (const auto& [file, text, message] : cases) EXPECT_THAT(problems, testing::Contains(HasSubstr(file + message)));
    // Fine is authored twice, once ahead of a broken document and once under z. Neither the syntax
    // error nor the clash of names may cost the catalogue its entry.
    EXPECT_NE(Entry("record", "Fine"), nullptr);
}

TEST_F(BakerTest, RebakesOnlyWhatAChangeReaches) {
    Author("Leaf.model.yaml", "parts: [{box: 1, round: 0}]");
    Author("Tree.model.yaml", "parts: [{use: Leaf, mirror: x}]");
    Author("Rock.model.yaml", "parts: [{sphere: 1}]");
    EXPECT_EQ(Bake(), 3);
    EXPECT_EQ(Bake(), 0);

    const std::string before = Baked("mesh", "Tree");
    Author("Leaf.model.yaml", "parts: [{box: 2, round: 0}]");
    // Only Leaf was edited, but Tree uses it, so both are baked again and Rock is left alone.
    EXPECT_EQ(Bake(), 2);
    EXPECT_NE(Baked("mesh", "Tree"), before);

    // The path has to be fetched while the entry still exists, since the next bake must drop both
    // the entry and the file behind it.
    const Path rock = out / Entry("mesh", "Rock")["file"].get<std::string>();
    std::filesystem::remove(content / "Rock.model.yaml");
    Bake();
    EXPECT_EQ(Entry("mesh", "Rock"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(rock));
}

TEST_F(BakerTest, TwoBakesCanShareACache) {
    for (int i = 0; i < 20; ++i) Author("M" + std::to_string(i) + ".model.yaml", "parts: [{sphere: 1}]");
    Problems found;
    const Sources sources(content, found);
    // Both bakes read the same sources and report into the same Problems, so these are used from
    // two threads at once, as the cache is. Only the output folders differ.
    std::thread other([&] { BakeContent(sources, folder.Root() / "other", cache, found); });
    BakeContent(sources, out, cache, found);
    // The thread holds references to this test's locals, so it must end before they are read or
    // destroyed.
    other.join();

    EXPECT_THAT(found.Lines(), IsEmpty());
    EXPECT_EQ(ReadFile(out / "catalogue.json"), ReadFile(folder.Root() / "other/catalogue.json"));
}

TEST_F(BakerTest, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from the sizes, which are diameters for round shapes: sphere 2 has radius
    // 1 and holds 4.19. A box of 2 rounded by 1 is that same sphere. The mirrored cylinder counts
    // twice, 2 x 3.14, and the tube is a cylinder of 3.14 with a half sphere at each end, 7.33 in
    // all.
    const std::pair<std::string, float> volumes[] = {
        {"box: [1, 2, 3], round: 0", 6},
        {"box: 2, round: 1", 4.19f},
        {"sphere: 2, stripes: {colors: [ink, sky], count: 5, slant: 20}", 4.19f},
        {"dome: [2, 1], stripes: {colors: [ink, sky], count: 6, axis: around}", 2.09f},
        {"cylinder: [2, 1], mirror: x", 6.28f},
        {"cone: [2, 3]", 3.14f},
        {"torus: [2, 1]", 4.93f},
        {"tube: [[0, 0, 0], [1, 0, 0]], radius: 1", 7.33f},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1", 3},
    };
    for (const auto& [shape, expected] : volumes) {
        // Far from the origin, a hole or a flipped triangle changes the signed volume a great deal.
        const Mesh mesh = Build("{" + shape + ", detail: 48, at: [9, 7, 5]}").Merged();
        float volume = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
            // Each triangle adds the signed volume of the tetrahedron it forms with the origin. On
            // a closed mesh that faces outwards the parts outside the shape cancel. A mirrored
            // copy whose winding was not turned round would count as negative, bringing the two
            // cylinders to about 0.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        // Flat triangles only come near a curved surface, so the tolerance is a share of the
        // volume: 0.42 for the box of 6.
        EXPECT_NEAR(volume, expected, expected * 0.07f) << shape;
    }
}

TEST_F(BakerTest, VerticesAreSharedWhereNothingTellsThemApart) {
    const std::pair<std::string, size_t> counts[] = {
        // Three rings of eight and the two poles: the seam and each pole are one.
        {"sphere: 1", 26},
        {"sphere: 1, rotate: [0, 30, 0], mirror: x", 52},
        // Sharp edges and colour boundaries keep theirs apart: the ring where the colours meet is two.
        {"box: 1, round: 0", 24},
        {"sphere: 1, stripes: {colors: [ink, sky], count: 2}", 34},
        // So do the uv of a flat shape, which may carry a picture.
        {"quad: [1, 1], cuts: 2", 6},
    };
    for (const auto& [shape, expected] : counts) {
        const Mesh mesh = Build("{" + shape + ", detail: 8, at: [9, 7, 5]}").Merged();
        const Mesh welded = mesh.Welded();
        EXPECT_EQ(welded.vertices.size(), expected) << shape;
        // The loop below reads both index lists by the same number, so a difference in length has
        // to stop the test here. Welding may merge vertices but must keep each triangle corner in
        // its place in the list.
        ASSERT_EQ(welded.indices.size(), mesh.indices.size()) << shape;
        for (size_t i = 0; i < mesh.indices.size(); ++i) {
            EXPECT_LT(
                glm::distance(welded.vertices[welded.indices[i]].position, mesh.vertices[mesh.indices[i]].position),
                1e-3f);
        }
    }
}

TEST_F(BakerTest, JointsNestMirrorAndPose) {
    Model model = Build(
        "{joint: Body, at: [0, 1, 0], parts: [{joint: ArmR, at: [1, 1, 0], mirror: x}]},"
        "{into: ArmR, box: 1, round: 0, at: [3, 2, 0], mirror: x}");
    // Build has left M.model.yaml in the content folder, and this bakes that same file into a
    // template and its meshes.
    Bake();
    // Body is the root's first child and the mirrored arm is Body's second. Its position is
    // relative to Body, so ArmR's 1, 1, 0 becomes -1, 1, 0. The box is mirrored too, which gives
    // ArmL a mesh of 12 triangles.
    const Json left = Json::parse(Baked("template", "M"))["children"][0]["children"][1];
    EXPECT_EQ(left["position"], Json({-1, 1, 0}));
    EXPECT_EQ(left["MeshRenderer"]["Mesh"], "M/ArmL");
    EXPECT_EQ(Entry("mesh", "M/ArmL")["triangles"], 12);

    Source pose;
    pose.text = "{Body: [0, 90, 0], ArmR: [0, 0, 90]}";
    ModelBuilder::Pose(model, Value::Parse(pose));
    const Extent hand = model.Find("ArmR")->mesh.Measure();
    // The box is placed in model space, 2 to the right of ArmR's joint at 1, 2, 0. Turning the arm
    // by 90 about z puts it 2 above the joint, at 1, 4, 0, and turning Body by 90 about y then
    // carries it to 0, 4, -1.
    EXPECT_LT(glm::distance((hand.min + hand.max) / 2.0f, glm::vec3(0, 4, -1)), 1e-4f);
}

TEST_F(BakerTest, SpritesLieWhereTheCatalogueSays) {
    Author("ui/Set.sprites.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" data-scale="2">
        <symbol id="red" viewBox="0 0 10 6" data-border="1 2 3 2"><rect width="10" height="6" fill="#f00"/></symbol>
        <symbol id="blue" viewBox="0 0 8 8"><rect width="8" height="8" fill="#00f"/></symbol></svg>)");
    Author("ui/ball.picture.yaml", "size: 32\nparts: [{sphere: 1, color: '#00FF00'}]");
    Bake();

    const auto middleOf = [&](const std::string& key, const std::string& atlas, int shrink) {
        // The rect is x, y, width and height in pixels of the 2x atlas, so a point in the 1x atlas
        // is found by halving. The middle is sampled to stay clear of the sprite's edges.
        const std::vector<int> rect = Entry("sprite", key)["rect"];
        return Pixels::FromPng(Baked("atlas", atlas))
            .At((rect[0] + rect[2] / 2) / shrink, (rect[1] + rect[3] / 2) / shrink);
    };
    EXPECT_EQ(middleOf("red", "ui-2x", 1), Pixels::Pixel(255, 0, 0, 255));
    EXPECT_EQ(middleOf("blue", "ui-1x", 2), Pixels::Pixel(0, 0, 255, 255));
    EXPECT_GT(middleOf("ball", "ui-2x", 1).g, 200);
    // Borders are scaled like the picture: 1 2 3 2 at a data-scale of 2.
    EXPECT_EQ(Entry("sprite", "red")["border"], Json({2, 4, 6, 4}));
}

TEST_F(BakerTest, ASpriteWithMuchClearRoomIsOutlinedAroundAllThatShows) {
    // A post at the left and a low band: 320 by 80 pixels, in 6 columns.
    Author("w/skyline.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 80">
        <rect x="0" y="60" width="320" height="20"/><rect x="0" y="0" width="16" height="80"/></svg>)");
    Author("w/block.svg",
           R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 80"><rect width="320" height="80"/></svg>)");
    Author("w/sliced.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 80" data-border="4">
        <rect y="60" width="320" height="20"/></svg>)");
    Bake();

    const std::vector<float> outline = Entry("sprite", "skyline").at("outline");
    // Six columns have seven edges, each with an x, a bottom and a top, which makes 21 numbers.
    ASSERT_EQ(outline.size(), 7u * 3);
    for (size_t edge = 0; edge < 7; ++edge) {
        const float x = outline[edge * 3], bottom = outline[edge * 3 + 1], top = outline[edge * 3 + 2];
        EXPECT_FLOAT_EQ(x, edge / 6.0f);
        // SVG counts y downwards and the outline upwards from the bottom, so the band from 60 to
        // 80 starts at 0. Its 20 pixels and 16 more for filtering give 36 of 80.
        EXPECT_EQ(bottom, 0);
        // The post's column and the edge beyond it are whole; elsewhere the band and the reach of filtering.
        EXPECT_FLOAT_EQ(top, edge < 2 ? 1 : 36 / 80.0f) << edge;
    }
    EXPECT_FALSE(Entry("sprite", "block").contains("outline"));
    // This has as much clear room as the band alone would leave, but it also has a border, and
    // that rules an outline out.
    EXPECT_FALSE(Entry("sprite", "sliced").contains("outline"));
}

TEST_F(BakerTest, ATuneLastsExactlyItsBars) {
    Author("tune.abc", "X:1\nQ:1/4=240\nL:1/4\nK:C\nCDEF|GAB z|\n");
    Bake();
    EXPECT_THAT(problems, IsEmpty());
    // At 240 quarter notes a minute a beat lasts 0.25 seconds. Two bars of four beats make 2
    // seconds, so the closing rest has to be counted.
    EXPECT_NEAR(Entry("sound", "tune")["seconds"].get<float>(), 2, 1e-4f);
}

TEST_F(BakerTest, TheCheckPointsAtTheLine) {
    Author("A.template.yaml", "name: A\nchildren:\n  - Animator: {Sped: 2}");
    Author("B.scene.yaml", "- name: B\n  template: A\n- Animator: {Clip: Missing}");
    Author("C.template.yaml", "name: C\nLocalisedText:\n  cmsKeyString: no_such_copy");
    Author("D.record.yaml", "type: SuperPower\nSettingsPerLevel:\n  - {ComponentToAttachToActor: Juggler}");
    Author("E.template.yaml", "name: E\nchildren:\n  - template: E");
    Bake(true);

    // The list is exact and in file order. B uses the faulty template A, yet A's fault appears
    // once, at its own file and line.
    EXPECT_THAT(problems, ElementsAre(HasSubstr("A.template.yaml:3: "), HasSubstr("B.scene.yaml:3: "),
                                      HasSubstr("C.template.yaml:3: unknown copy key"), HasSubstr("D.record.yaml:3: "),
                                      AllOf(HasSubstr("E.template.yaml:"), HasSubstr("E includes itself"))));
}

TEST_F(BakerTest, TheCheckFindsMissionsThatWouldStall) {
    // The records' ObjectiveIcon x needs this sprite, or missing icons would join the list of
    // problems.
    Author("ui/Icons.sprites.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
        <symbol id="icon_mission_x" viewBox="0 0 8 8"><rect width="8" height="8"/></symbol></svg>)");
    Author("Missions.record.yaml", R"(key: Clock
type: TimedObjectiveBlueprint
ObjectiveIcon: x
ObjectiveColor: white
BaseTargetScore: 10
AllowedSubObjectives: [Far]
---
key: Far
type: DistanceObjectiveBlueprint
ObjectiveIcon: x
ObjectiveColor: white
BaseTargetScore: 500
---
key: Villain
type: BossObjectiveBlueprint
ObjectiveIcon: x
ObjectiveColor: white
BaseTargetScore: 1
TargetInteraction: Defeated
MinMissionLevelNeeded: 3
---
key: Dodge
type: DodgeObjectiveBlueprint
ObjectiveIcon: x
ObjectiveColor: white)");
    Author("Services.template.yaml", R"(name: Services
MissionService:
  ObjectiveBlueprints: [Clock, Villain, Dodge]
RewardsService:
  RewardBands:
    - {MinMaxBands: [0, 10], MissionSpacingBetweenUnlocks: 1}
    - {MinMaxBands: [12, 50], MissionSpacingBetweenUnlocks: 2})");
    Bake(true);

    // Where something is absent from a record there is no line to show, so the report names the
    // line its document starts on: 14 for Villain, 22 for Dodge. The bands end at 10 and resume at
    // 12, which leaves a gap.
    EXPECT_THAT(problems,
                UnorderedElementsAre(HasSubstr("Missions.record.yaml:1: Far is in no list of the MissionService"),
                                     HasSubstr("Missions.record.yaml:14: a boss needs a Weight"),
                                     HasSubstr("Missions.record.yaml:22: nothing reports a Missed object"),
                                     HasSubstr("Services.template.yaml:3: ObjectiveBlueprints has no Collection"),
                                     HasSubstr("Services.template.yaml:5: a gap or overlap after band 0")));

    // Listing Far mends the first fault and brings out the next: Clock's target of 10 is its time
    // in seconds, too short for 500. Villain and Dodge are in no list now, and their faults are no
    // longer reported.
    Author("Services.template.yaml",
           "name: Services\nMissionService:\n  ObjectiveBlueprints: [Clock]\n"
           "  SubObjectiveBlueprints: [Far]");
    Bake(true);
    EXPECT_THAT(problems,
                ElementsAre(HasSubstr("Far asks 500 in 10 seconds at level 1"), HasSubstr("has no Collection")));
}

}  // namespace
}  // namespace bake
