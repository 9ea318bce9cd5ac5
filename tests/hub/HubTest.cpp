/*
 * Plays the real game by script from its title and checks the hub: profiles, settings, carousel,
 * upgrades, missions and the intro cards. The fixture's helpers chain taps and waits into journeys
 * such as title to picture page to hub. The tests then change stars, stats and tutorial steps
 * straight through the services and compare them with what the screen or the save shows. A restart
 * within a test keeps the saved data, which tells lasting state from live state.
 */
#include <gtest/gtest.h>

#include "app/framework/GameState.h"
#include "app/startup/Services.h"
#include "app/view/BaseView.h"
#include "app/view/ViewManager.h"
#include "app/view/tutorial/TutorialHighlightOverlay.h"
#include "game/MissionInfoBox.h"
#include "hub/CharacterHubSuperPowerInfoBox.h"
#include "hub/title/LogoIntroView.h"
#include "platform/render/CharacterRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "playtest/Sight.h"
#include "progression/inventory/InventoryService.h"
#include "progression/missions/MissionService.h"
#include "progression/stats/ProfileStatsService.h"
#include "progression/tutorial/TutorialService.h"
#include "runner/actors/powers/SuperPower.h"
#include "services/content/BossData.h"
#include "services/content/CharacterData.h"
#include "services/save/GameData.h"
#include "services/save/GameSave.h"
#include "support/GameFixture.h"

namespace {

constexpr GameCharacter kHero = GameCharacter::Zephyrin;

/// The real game, at its title.
class Hub : public GameFixture {
protected:
    Hub() { RestartAtTitle(); }

    /// From the picture page into the hub, past the tutorial.
    void PickPicture(int number) {
        // The step is set before the hub is awaited, so the tutorial does not hold back input once
        // the hub opens.
        Play(fmt::format("tap ProfileIcon{}\ncommand SetTutorialStep 10", number));
        AwaitHub();
    }
    void AwaitHub() {
        Play("until CharacterHubView\nwait 1");
        // A popup may greet the player on arrival, and left open it would stand in the way of the
        // buttons tapped next.
        if (Services::View()->ArePopupsShowing()) Play("tap CloseButton\nwait 1");
    }
    void StartFirstProfile() {
        Play("tap PlayButton\nuntil ProfileSelectView");
        PickPicture(1);
    }
    void OpenProfiles() {
        Play("tap SettingsButton\nuntil SettingsPopup\ntap SwitchProfileButton\nuntil ProfileSelectView");
    }
    void Delete(int slot) {
        // `slot` counts from 1 like the button names, while the save service counts from 0:
        // `Delete(2)` empties the profile that `IsProfileCreated(1)` asks about.
        Play(fmt::format("tap Profile{}DeleteButton\nuntil AreYouSureDeleteProfilePopup\ntap YesButton\nwait 1", slot));
    }

    // Asks the service again at each call instead of keeping a reference, so the stars are those
    // of the profile now in play.
    static BankStats& Bank() { return Services::ProfileStatsService()->BankStats(); }
    static int Stars() { return Bank().Wallet.CurrentTotal(); }
    static const SuperPower& FirstPower() {
        // Needs the hero unlocked and with at least one power, since both are dereferenced
        // unchecked.
        return *Services::InventoryService()->GetUnlockedCharacter(kHero)->Powerups[0];
    }
    static int Level() {
        return Services::ProfileStatsService()->CharacterStats().PowerupLevel.GetStat(kHero, FirstPower().PowerupName);
    }
    /// The sheet of the face on screen, if one shows.
    static std::shared_ptr<Asset> ShownFace() {
        // The first renderer with a textured face material wins. The result shares ownership, so a
        // caller that must not keep the sheet alive has to store it weakly.
        for (const Ref<CharacterRenderer>& part : Scenes::FindAll<CharacterRenderer>()) {
            const AssetPtr<Material>& look = part->SharedMaterial();
            if (look && look->Shader == ShaderKind::Face && look->MainTexture)
                return look->MainTexture->shared_from_this();
        }
        return nullptr;
    }
};

TEST_F(Hub, EachPlayerKeepsTheirOwnProgress) {
    StartFirstProfile();
    Bank().AddToWallet(kHero, 40);
    OpenProfiles();
    // Opens the second slot and backs out with two taps in a row, with no wait between them. The
    // slot must still open normally afterwards.
    Play("tap Profile2Button\nwait 1.2\ntap PictureBackButton\ntap PictureBackButton\nwait 1.2");
    Play("tap Profile2Button\nwait 1.2");
    PickPicture(3);
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(Services::Save()->LoadProfileFromDisk(1)->ProfileAvatarPath, "profile_frog");

    // The 7 stars go to the second player, so the 40 read below shows that the two wallets neither
    // mix nor overwrite each other.
    Bank().AddToWallet(kHero, 7);
    OpenProfiles();
    Play("tap Profile1Button");
    AwaitHub();
    EXPECT_EQ(Stars(), 40);

    Bank().AddToWallet(kHero, 2);
    OpenProfiles();
    Delete(2);
    RestartAtTitle();
    // The first profile is still there, so Play leads straight to the hub without the profile
    // page. Its wallet holds 40 + 2 = 42.
    Play("tap PlayButton");
    AwaitHub();
    EXPECT_EQ(Stars(), 42);
    EXPECT_FALSE(Services::Save()->IsProfileCreated(1));
}

TEST_F(Hub, PlayAsksForAProfileOnceTheLastOneIsDeleted) {
    StartFirstProfile();
    Bank().AddToWallet(kHero, 40);
    OpenProfiles();
    Delete(1);
    RestartAtTitle();
    // `StartFirstProfile` waits for the profile page after Play, so it fails if the game still
    // opens the deleted profile. The new profile in the same slot must not inherit the 40 stars.
    StartFirstProfile();
    EXPECT_EQ(Stars(), 0);
}

TEST_F(Hub, TheBackKeyTogglesTheSettingsWhoseMuteLasts) {
    StartFirstProfile();
    // The first back opens the settings and the second closes them. Only the music is muted, so
    // the sound effects must come back unmuted.
    Play("back\nuntil SettingsPopup\ntap MuteMusicButton\nback\nwait 1");
    EXPECT_FALSE(Services::View()->ArePopupsShowing());
    RestartAtTitle();
    EXPECT_TRUE(Services::State()->IsMusicMuted());
    EXPECT_FALSE(Services::State()->IsSFXMuted());
}

TEST_F(Hub, TheCarouselMovesOncePerGestureAndWrapsAround) {
    StartFirstProfile();
    // Plumara is one place to the right of Zephyrin. The second tap falls into the first move and
    // must not count, or the next hero along would show.
    Play("tap RightArrow\ntap RightArrow\nwait 1\nexpect CharacterName Plumara");
    EXPECT_TRUE(playtest::FindVisible("SuperPower3").empty());
    // Dragging the finger to the right, from 0.5 to 0.8 of the width, brings back the hero on the
    // left. Zephyrin is the first in the row, so one more step left wraps to Dovrin at its other
    // end.
    Play("drag 0.5 0.7 0.8 0.7 0.2\nwait 1\nexpect CharacterName Zephyrin\ntap LeftArrow\nwait 1");
    EXPECT_EQ(Services::Data()->SelectedCharacter, GameCharacter::Dovrin);
}

// The hub, its run and the hub again show one face sheet, read once; the next hero's takes its place.
TEST_F(Hub, TheHerosFaceSheetLastsFromTheHubThroughItsRunAndBack) {
    StartFirstProfile();
    // Held weakly, so that the test itself does not keep the sheet alive and `expired` tells
    // whether the game has let it go.
    const std::weak_ptr<Asset> face = ShownFace();
    ASSERT_FALSE(face.expired());
    Play("tap StartRunButton\nuntil GameView");
    EXPECT_EQ(ShownFace(), face.lock());
    Play("wait 4\ntap PauseButton\nuntil PausePopup\ntap MenuButton\nuntil AreYouSureExitPopup\ntap YesButton");
    AwaitHub();
    EXPECT_EQ(ShownFace(), face.lock());

    // Moving to the next hero and then leaving the hub must release the first hero's sheet.
    Play(
        "tap RightArrow\nwait 1\ntap SettingsButton\nuntil SettingsPopup\ntap SwitchProfileButton\nuntil "
        "ProfileSelectView");
    EXPECT_TRUE(face.expired());
}

TEST_F(Hub, AMissingModelDoesNotStallTheCarousel) {
    constexpr int kDoorStep = 5;
    StartFirstProfile();
    // Plumara is the next hero to the right, so the tap below runs straight into the model that
    // cannot be found.
    Services::InventoryService()->GetUnlockedCharacter(GameCharacter::Plumara)->MenuCharacter = {"Lost"};
    Play("allow Lost\nallow no model\ntap RightArrow\nwait 3");

    // The door's hint, and the check that follows the last step, find no door to point at or to stop.
    BaseView& hub = *Services::View()->CurrentView();
    hub.DisableInputExcept("CharacterHubCarousel", "hideout");
    hub.DisableInputExcept("CharacterHubCarousel", "swipe");
    // A tutorial step that points at the door has nothing to highlight here, so no overlay may
    // appear and hold the input.
    Services::TutorialService()->SetTutorialStep(kDoorStep);
    hub.StartTutorial();
    Play("wait 3");
    EXPECT_FALSE(Services::View()->IsOverlayShowing<TutorialHighlightOverlay>());
    Play("command SetTutorialStep 10");
    hub.StartTutorial();
    // The carousel did stop at Plumara in spite of the missing model, so one more step reaches
    // Tavrick.
    Play("tap RightArrow\nwait 1\nexpect CharacterName Tavrick");
}

TEST_F(Hub, AMissionCountAtTheEndOfItsRangeIsShownAndPlayedWithoutWrapping) {
    StartFirstProfile();
    // One more than this largest int would wrap to -2147483648, the text searched for in the
    // analytics below.
    Services::ProfileStatsService()->MissionStats().MissionsCompleted.SetStat(kHero, std::numeric_limits<int>::max());
    // The stat was set behind the hub's back, so moving away and back makes the box show the new
    // count.
    Play("tap RightArrow\nwait 1\ntap LeftArrow\nwait 1\nexpect MissionTitle Mission 2147483647");
    Play("tap StartRunButton\nuntil GameView");
    EXPECT_EQ(Files::Read(Files::DataFolder() / "analytics.jsonl").value().find("-2147483648"), std::string::npos);
}

TEST_F(Hub, UpgradesCostTheirPriceOnceAndStopAtTheLastLevel) {
    StartFirstProfile();
    const auto& levels = FirstPower().SettingsPerLevel;
    // Level 0 is the starting level, so `levels[1].Price` is the first upgrade's price. One star
    // less must open the popup and buy nothing.
    Bank().AddToWallet(kHero, levels[1].Price - 1);
    Play("tap UpgradeButton1\nuntil NotEnoughFundsPopup\ntap CloseButton\nwait 1");
    EXPECT_EQ(Level(), 0);

    Bank().AddToWallet(kHero, 1);
    Play("tap UpgradeButton1");
    EXPECT_EQ(Stars(), 0);

    // As if something had switched the button on in the middle of the upgrade, and again after the last.
    const auto box = playtest::FindVisible("SuperPower1").at(0)->Get<CharacterHubSuperPowerInfoBox>();
    // Plenty of stars, so that lack of money cannot be what stops the extra purchases.
    Bank().AddToWallet(kHero, 10000);
    box->PurchaseUpgrade();
    EXPECT_EQ(Level(), 1);
    int spent = 0;
    // Level 1 is already paid for. With four entries, for example, the loop buys levels 2 and 3
    // and the level ends at 3, the last index.
    for (size_t level = 2; level < levels.size(); ++level) {
        Play("wait 1\ntap UpgradeButton1");
        spent += levels[level].Price;
    }
    Play("wait 1\nexpect SuperPower1/Target/MaxText");
    box->PurchaseUpgrade();
    EXPECT_EQ(Level(), std::ssize(levels) - 1);
    // Had either direct `PurchaseUpgrade` call been charged, more than the summed prices would be
    // gone.
    EXPECT_EQ(Stars(), 10000 - spent);
}

TEST_F(Hub, TheTutorialsUpgradeCompletesOneStepAndLeavesNoButtonDead) {
    constexpr int kUpgradeStep = 2;
    // Done by hand instead of through `StartFirstProfile`, which would set step 10. Stats and step
    // are in place before the hub appears.
    Play("tap PlayButton\nuntil ProfileSelectView\ntap ProfileIcon1");
    Services::ProfileStatsService()->MissionStats().MissionsCompleted.UpdateStat(kHero, 1);
    Bank().AddToWallet(kHero, 10000);
    Services::TutorialService()->SetTutorialStep(kUpgradeStep);
    // The tutorial asks for the first power, so the second button must spend nothing even though
    // the stars would suffice.
    Play("until CharacterHubView\nwait 2\ntap UpgradeButton2");
    EXPECT_EQ(Stars(), 10000);

    // The second tap comes 0.9 seconds after the first. Together they may advance the tutorial by
    // one step, from 2 to 3, not to 4.
    Play("tap UpgradeButton1\nwait 0.9\ntap UpgradeButton1\nwait 2");
    Services::Data()->Save();
    EXPECT_EQ(Services::Save()->ActiveProfile()->TutorialStep, kUpgradeStep + 1);

    Play("command SetTutorialStep 10");
    Services::View()->CurrentView()->StartTutorial();
    // Taken afresh, since the tutorial's upgrade may have cost stars. The second button must work
    // again, here on the next hero.
    const int before = Stars();
    Play("wait 1\ntap RightArrow\nwait 1.5\ntap UpgradeButton2");
    EXPECT_LT(Stars(), before);
}

TEST_F(Hub, ABossMissionWhoseBossIsGoneKeepsTheIconItHad) {
    StartFirstProfile();
    Services::MissionService()->ForceBossMission();
    const Ref<MissionInfoBox> box = Scenes::FindFirst<MissionInfoBox>();
    box->SetCurrentMission(kHero, false);
    const Ref<Image> icon = box->Find<Image>("Info/MissionInfo/MissionObjective/MissionObjectiveText/Icon");
    const AssetPtr<Sprite> portrait = icon->Sprite;
    // Without a portrait to begin with, the comparison at the end would hold for two empty
    // pointers.
    ASSERT_TRUE(portrait);

    // As if the villain's pack had not been taken in.
    InventoryService& inventory = *Services::InventoryService();
    // Edits a copy of the save: ids that resolve to a boss are dropped, and the inventory is
    // loaded again from what is left. The catalogue still lists all the items, so only the
    // ownership changes.
    InventorySaveData saved = inventory.Inventory().Save();
    std::erase_if(saved.AssetIds, [&](const std::string& key) { return inventory.GetAssetById<BossData>(key); });
    AssetIndex catalogue;
    for (const AssetPtr<AssetData>& item : inventory.Items) catalogue.Add(item);
    inventory.Inventory().LoadWithReset(saved, catalogue);
    ASSERT_TRUE(inventory.GetUnlockedBosses().empty());
    // The forced boss mission now finds no unlocked boss to show, and must leave the earlier
    // portrait in place.
    box->SetCurrentMission(kHero, false);
    EXPECT_EQ(icon->Sprite, portrait);
}

TEST_F(Hub, TheLogoCardsLeadToTheTitle) {
    Services::View()->RequestView<LogoIntroView>();
    Play("until LogoIntroView\nexpect Credits/Maker\nwait 2\nexpect Credits/Game\nuntil TitleView 4");
}

}  // namespace
