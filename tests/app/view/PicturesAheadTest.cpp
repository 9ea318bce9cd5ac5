#include <gtest/gtest.h>

#include "app/view/PicturesAhead.h"
#include "support/GameFixture.h"

namespace {

using Brackenloft::Framework::SpritesNamedBy;

class PicturesAhead : public GameFixture {
protected:
    PicturesAhead() { Restart(); }

    static std::vector<std::string> Names(const std::vector<AssetPtr<Sprite>>& sprites) {
        std::vector<std::string> names;
        for (const AssetPtr<Sprite>& sprite : sprites) names.push_back(sprite->AssetName());
        return names;
    }
};

TEST_F(PicturesAhead, AScenesSpritesAreFoundInItsFileAndInTheTemplatesItUses) {
    const std::vector<std::string> names = Names(SpritesNamedBy("TitleView").Sprites);
    // On the title's own objects, hidden ones too, and on its play button's template.
    for (const char* name : {"title_background", "title_logo", "title_zephyrin", "icon_play"}) {
        EXPECT_NE(std::ranges::find(names, name), names.end()) << name;
    }
    // Named once however often they are used, and only what is a sprite: the logo's French twin is set from code.
    EXPECT_EQ(std::ranges::count(names, "title_logo"), 1);
    EXPECT_EQ(std::ranges::find(names, "title_logo_fr"), names.end());
}

TEST_F(PicturesAhead, WhatIsNoSceneNamesNoSprites) {
    EXPECT_TRUE(SpritesNamedBy("NoSuchView").Sprites.empty());
    EXPECT_TRUE(SpritesNamedBy("RoundButton").Sprites.empty());
}

}  // namespace
