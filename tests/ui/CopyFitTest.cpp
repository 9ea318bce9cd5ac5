#include <fmt/format.h>

#include "app/startup/Services.h"
#include "app/view/ErrorPopup.h"
#include "app/view/ViewManager.h"
#include "hub/profiles/ProfileSelectView.h"
#include "localisation/CMS.h"
#include "localisation/Strings.h"
#include "platform/text/Text.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"
#include "platform/ui/Canvas.h"
#include "progression/stats/ProfileStatsService.h"
#include "services/save/GameData.h"
#include "shop/DownloadingAssetsOverlay.h"
#include "support/GameFixture.h"

namespace {

void GiveStars() {
    Services::ProfileStatsService()->BankStats().Wallet.UpdateStat(Services::Data()->SelectedCharacter, 1000);
}
void FailToLoad() {
    Services::View()->RequestPopup<ErrorPopup>(ErrorPopupVO{Strings::error_generic});
}
void FailToBuy() {
    Services::View()->RequestPopup<ErrorPopup>(ErrorPopupVO{Strings::purchase_error_body});
}
void FailToSavePhoto() {
    Services::View()->RequestPopup<ErrorPopup>(ErrorPopupVO{Strings::screenshot_error_message});
}
// Nothing is missing here, so the overlay stays until it is closed.
void FetchPacks() {
    Services::View()->RequestOverlay<DownloadingAssetsOverlay>(DownloadingAssetsOverlayVO{[] {}});
}
void ChoosePlayers() {
    Services::View()->RequestOverlayClose<DownloadingAssetsOverlay>();
    Services::View()->RequestView<ProfileSelectView>();
}

/// A screen that shows copy, reached from the one before by its steps; where no tap leads on, the game is then made to
/// show it, and the last steps wait for it.
struct Stop {
    std::string_view Name;
    std::string_view Steps;
    void (*Show)() = nullptr;
    std::string_view Arrival = "";
};

constexpr Stop kTour[] = {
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
    {"continue offer",
     "tap CloseButton\nwait 1\ntap BackButton\nuntil CharacterHubView\nwait 2\ntap StartRunButton\nuntil "
     "GameView\nwait 2",
     GiveStars, "autoplay 60 3\nuntil SaveMePopup\nwait 0.5"},
    {"run over", "wait 6\nuntil RunCompletePopup\nwait 3\ntap CloseButton\nuntil CharacterHubView\nwait 2"},
    {"load error", "", FailToLoad, "until ErrorPopup\nwait 1"},
    {"purchase error", "tap CloseButton\nwait 1", FailToBuy, "until ErrorPopup\nwait 1"},
    {"photo error", "tap CloseButton\nwait 1", FailToSavePhoto, "until ErrorPopup\nwait 1"},
    {"download", "tap CloseButton\nwait 1", FetchPacks, "until DownloadingAssetsOverlay\nwait 1"},
    {"delete question", "", ChoosePlayers,
     "until ProfileSelectView\nwait 1\ntap Profile1DeleteButton\nuntil AreYouSureDeleteProfilePopup\nwait 1"},
};

/// Shrunk below this share of the size that its siblings keep, a text looks like a mistake beside them.
constexpr float kFarBelowItsSiblings = 0.7f;

std::vector<Ref<Text>> VisibleCopy() {
    std::vector<Ref<Text>> texts;
    for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
        if (!text->GetNode().ActiveInHierarchy() || !text->Visible() || !text->GetNode().GetInParent<Canvas>())
            continue;
        if (!text->PlainText().empty()) texts.push_back(text);
    }
    return texts;
}

/// The largest size at which the other texts of the screen that were authored alike with this one, at its size, are
/// set; 0 when it has no such siblings.
float SiblingsSize(const std::vector<Ref<Text>>& texts, const Ref<Text>& text) {
    float largest = 0;
    for (const Ref<Text>& other : texts) {
        if (other != text && other->FontSize == text->FontSize)
            largest = std::max(largest, other->GetLayout().FontSize);
    }
    return largest;
}

/// Where the visible texts on a canvas run past their boxes, break a line inside a word of the language, or shrink far
/// below their siblings.
std::vector<std::string> Faults(std::string_view screen, const std::string& language) {
    const std::vector<Ref<Text>> texts = VisibleCopy();
    std::vector<std::string> found;
    for (const Ref<Text>& text : texts) {
        const TextLayout& layout = text->GetLayout();
        const std::string plain = text->PlainText();
        const std::string where = fmt::format("{}: {} \"{}\"", screen, text->GetNode().FullPath(), plain);
        if (!layout.Fits) {
            const Rect box = text->GetRectTransform().GetRect();
            found.push_back(fmt::format("{} is {:.0f}x{:.0f} in {:.0f}x{:.0f}", where, layout.Size.x, layout.Size.y,
                                        box.width, box.height));
        }
        for (const size_t at : layout.WrappedAt) {
            if (Unicode::SplitsAWord(plain, at, language))
                found.push_back(fmt::format("{} breaks a word before character {}", where, at));
        }
        const float siblings = SiblingsSize(texts, text);
        if (layout.FontSize < kFarBelowItsSiblings * siblings)
            found.push_back(
                fmt::format("{} shrinks to {:.1f} beside siblings at {:.1f}", where, layout.FontSize, siblings));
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

TEST_F(CopyFit, EveryLanguageFitsItsScreensInWholeWordsAndEvenSizes) {
    Restart();
    const std::vector<std::string> languages = Services::CMS()->GetAllSupportedLanguages();
    ASSERT_EQ(languages.size(), 14u);

    std::vector<std::string> faults;
    for (const std::string& language : languages) {
        StartAfresh(language);
        for (const auto& [screen, steps, show, arrival] : kTour) {
            try {
                Play(steps);
                if (show) show();
                Play(arrival);
            } catch (const std::exception& failure) {
                ADD_FAILURE() << language << ", on the way to the " << screen << ": " << failure.what();
                break;
            }
            for (std::string& fault : Faults(screen, language)) faults.push_back(language + " " + fault);
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
