#include <fmt/format.h>

#include "app/startup/Services.h"
#include "localisation/CMS.h"
#include "platform/text/Text.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "support/GameFixture.h"

namespace {

/// The screens that show copy, each reached from the one before by the steps that lead to it.
constexpr std::pair<std::string_view, std::string_view> kTour[] = {
    {"title", "until TitleView\nwait 3"},
    {"picture select", "tap PlayButton\nuntil ProfileSelectView\nwait 1"},
    {"hub", "tap ProfileIcon5\nuntil CharacterHubView\ncommand SetTutorialStep 10\nwait 2"},
    {"run", "tap StartRunButton\nuntil GameView\nwait 2"},
    {"pause", "tap PauseButton\nwait 1"},
    {"leave the run", "tap MenuButton\nwait 1"},
    {"mission done", "tap NoButton\nwait 1\ntap CloseButton\nwait 1\nautoplay 100"},
    {"pack offer", "wait 8\ntap YesButton\nuntil IAPNotificationPopup\nwait 1"},
    {"run complete", "tap CloseButton\nuntil RunCompletePopup\nwait 3"},
    {"not enough stars", "tap CloseButton\nuntil CharacterHubView\nwait 3\ntap UpgradeButton3\nwait 2"},
    {"settings", "tap CloseButton\nwait 1\ntap SettingsButton\nwait 2"},
    {"shop", "tap CloseButton\nwait 1\ntap ShopButton\nuntil ShopView\nwait 3"},
    {"pack details", "tap BannerBuyButton\nwait 2"},
    {"parents' gate", "tap CloseButton\nwait 1\ntap PrivacyLink\nwait 2"},
    {"hideout",
     "tap CloseButton\nwait 1\ntap BackButton\nuntil CharacterHubView\nwait 2\ntap Doorway\nuntil HideoutView\nwait 3"},
    {"empty hideout tab", "tap TrophyUnselected\nwait 1"},
    {"photo", "tap CameraButton\nwait 3"},
};

/// Where the visible texts on a canvas run past their boxes, or break inside a word.
std::vector<std::string> Overflows(std::string_view screen) {
    std::vector<std::string> found;
    for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
        if (!text->GetNode().ActiveInHierarchy() || !text->Visible() || !text->GetNode().GetInParent<Canvas>())
            continue;
        if (text->PlainText().empty() || text->GetLayout().Fits) continue;
        const Rect box = text->GetRectTransform().GetRect();
        found.push_back(fmt::format("{}: {} \"{}\" is {:.0f}x{:.0f} in {:.0f}x{:.0f}", screen,
                                    text->GetNode().FullPath(), text->PlainText(), text->GetLayout().Size.x,
                                    text->GetLayout().Size.y, box.width, box.height));
    }
    return found;
}

class CopyFit : public GameFixture {
protected:
    /// Boots the game in that language for a new player.
    void StartAfresh(const std::string& language) {
        _session.reset();
        Files::Remove(_data.Location);
        Files::CreateFolder(_data.Location);
        Restart({.Locale = language});
    }
};

TEST_F(CopyFit, EveryLanguageFitsTheBoxesOfItsScreens) {
    Restart();
    const std::vector<std::string> languages = Services::CMS()->GetAllSupportedLanguages();
    ASSERT_EQ(languages.size(), 14u);

    std::vector<std::string> overflows;
    for (const std::string& language : languages) {
        StartAfresh(language);
        for (const auto& [screen, steps] : kTour) {
            try {
                Play(steps);
            } catch (const std::exception& failure) {
                ADD_FAILURE() << language << ", on the way to the " << screen << ": " << failure.what();
                break;
            }
            for (std::string& overflow : Overflows(screen)) overflows.push_back(language + " " + overflow);
        }
    }
    EXPECT_TRUE(overflows.empty()) << fmt::format("{}", fmt::join(overflows, "\n"));
}

}  // namespace
