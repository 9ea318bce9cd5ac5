/*
 * Fills the catalogue with a few small pictures, sprites and a material, and checks which of them
 * a template reports as its pictures. The fixture sets up the same content for each test, ending
 * with a template that names it by key. One test compares the gathered lists with and without
 * inactive nodes. The other holds back a sheet and shows that reading ahead succeeds only once the
 * sheet is bound.
 */
#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "platform/content/Assets.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/TemplatePictures.h"
#include "support/AuthoredContent.h"

using namespace platform;
using testing::UnorderedElementsAre;

namespace {

/// A picture file in the data folder, with its catalogue entry.
void AddPicture(const Json& entry) {
    Files::Write(Files::DataFolder() / entry["file"].get<std::string>(), Bitmap(4, 4).EncodePng());
    Catalogue::Get().Add({{"assets", Json::array({entry})}}, Files::DataFolder());
}

class TemplatePictures : public testing::Test {
protected:
    void SetUp() override {
        AddPicture({{"key", "sheet-2x"}, {"kind", "atlas"}, {"file", "sheet-2x.png"}});
        // Both sprites name the atlas "sheet", while the catalogue key above is "sheet-2x". The
        // binder handed out with the request is what joins the two.
        AddPicture({{"key", "dot"},
                    {"kind", "sprite"},
                    {"file", "sheet-2x.png"},
                    {"atlas", "sheet"},
                    {"rect", {0, 0, 4, 4}},
                    {"atlasSize", {4, 4}}});
        AddPicture({{"key", "hidden"},
                    {"kind", "sprite"},
                    {"file", "sheet-2x.png"},
                    {"atlas", "sheet"},
                    {"rect", {0, 0, 2, 2}},
                    {"atlasSize", {4, 4}}});
        AddPicture({{"key", "face"}, {"kind", "texture"}, {"file", "face.png"}});
        AddPicture({{"key", "backdrop"}, {"kind", "texture"}, {"file", "backdrop.png"}});
        AddContent("record", "Paint", R"({"type": "Material", "MainTexture": "face"})");
        AddContent("template", "Figure", R"({"name": "Figure", "SpriteRenderer": {"Sprite": "dot"}, "children": [
            {"name": "Head", "MeshRenderer": {"Material": "Paint", "Mesh": "Head"}},
            {"name": "Back", "RawImage": {"Texture": "backdrop"}},
            {"name": "Glow", "active": false, "SpriteRenderer": {"Sprite": "hidden"}}]})");
    }

    Runtime _runtime;
};

// What a copy would show is found by the keys its fields name, and what is authored inactive is left out unless asked
// for.
TEST_F(TemplatePictures, AreTheSpritesMaterialsAndPicturesOfTheShownObjects) {
    const AssetPtr<Template> figure = Assets::Load<Template>("Figure");
    // The material stands for its own texture: Paint uses "face", yet "face" is not expected as an
    // entry of its own.
    EXPECT_THAT(PicturesOf(*figure), UnorderedElementsAre(Assets::Load<Sprite>("dot"), Assets::Load<Material>("Paint"),
                                                          Assets::Load<Texture>("backdrop")));
    EXPECT_THAT(PicturesOf(*figure, /*hiddenToo=*/true),
                UnorderedElementsAre(Assets::Load<Sprite>("dot"), Assets::Load<Material>("Paint"),
                                     Assets::Load<Texture>("backdrop"), Assets::Load<Sprite>("hidden")));
}

// A sprite whose sheet is still on its way holds the reading back until the sheet is in.
TEST_F(TemplatePictures, AreReadOnceTheSheetsOfTheirSpritesAreIn) {
    // The handler stores the binder instead of calling it, so the test decides when the sheet
    // arrives. It is added before the pictures are gathered, so that no request is missed.
    std::vector<SpriteAtlas::Binder> asked;
    SpriteAtlas::Requested().Add([&](const std::string&, SpriteAtlas::Binder bind) { asked.push_back(bind); });
    const std::vector<AnyAssetPtr> pictures = PicturesOf(*Assets::Load<Template>("Figure"));
    EXPECT_FALSE(ReadPicturesAhead(pictures, /*inPerspective=*/true));
    // ASSERT ends the test on a wrong count, because asked[0] below needs an element.
    ASSERT_EQ(asked.size(), 1u);

    asked[0](Assets::Load<SpriteAtlas>("sheet-2x"));
    EXPECT_TRUE(ReadPicturesAhead(pictures, /*inPerspective=*/true));
}

}  // namespace
