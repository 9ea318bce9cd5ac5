/*
 * Runs the hub screen, from its opening through to the run, shop, hideout or title view that
 * follows. OnShowStart finds the parts, listens to the carousel and settles the chosen hero; the
 * carousel is set up only when no download is left to wait for. OnShowComplete connects the
 * buttons, and OnHideStart takes the listeners off again. The selected hero lives in the shared
 * game data, which the deep link writes and the start and debug buttons read. Handlers that leave
 * the hub first check that no view change is already under way.
 */
#include "hub/CharacterHubView.h"

#include "analytics/FirebaseTrackingManager.h"
#include "app/startup/Services.h"
#include "app/util/StringExtension.h"
#include "app/view/GameUIOverlay.h"
#include "app/view/VideoWipeTransition.h"
#include "app/view/tutorial/HelpingHand.h"
#include "game/MissionDisplay.h"
#include "game/MissionInfoBox.h"
#include "game/SelectedHero.h"
#include "game/effects/StarCollectVFX.h"
#include "hub/CharacterHubSuperPowerInfoBox.h"
#include "platform/input/Keyboard.h"
#include "platform/render/Material.h"
#include "platform/text/Text.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "progression/inventory/InventoryService.h"
#include "progression/missions/MissionService.h"
#include "progression/stats/ProfileStatsService.h"
#include "progression/tutorial/TutorialService.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"
#include "services/content/CharacterData.h"
#include "services/save/DeepLinkPayload.h"
#include "services/save/GameData.h"
#include "shop/BrackenIAPManager.h"
#include "shop/DownloadService.h"
#include "shop/DownloadingAssetsOverlay.h"
#include "shop/IAPNotificationPopup.h"
#include "ui/BrackenUIButton.h"

class GameView;
class HelpingHandOverlay;
class HideoutView;
class InGameUIOverlay;
class NotEnoughFundsPopup;
class ParentsGatePopup;
class SettingsPopup;
class ShopView;
class TitleView;

namespace {

constexpr float kMusicFadeSeconds = 1;
constexpr int kIgnoredDebugPresses = 20;
constexpr int kDebugStars = 1'000'000;

// Selects the hero named by a deep link. A payload of another kind, a link without the parameter,
// or a name that matches no hero leaves the selection as it was.
void ApplyDeepLink(const Payload& payload) {
    const DeepLinkPayload* link = payload.As<DeepLinkPayload>();
    if (!link) return;
    const auto target = link->passedParameters.find("targetCharacter");
    if (target == link->passedParameters.end()) return;
    if (const auto character = StringExtension::TryToEnum<GameCharacter>(target->second)) {
        Services::Data()->SelectedCharacter = *character;
    }
}

/// True for the press that completes the count.
bool CountDebugPress(int& presses) {
    // With 20 ignored presses, the 21st returns true and sets the count back to 0, so the next
    // success takes another 21.
    if (++presses <= kIgnoredDebugPresses) return false;
    presses = 0;
    return true;
}

}  // namespace

void CharacterHubView::Update() {
    // A press during a view change is dropped, since it would request a second view or a popup on
    // top of the change.
    if (Keyboard::BackPressed() && _viewManager && !_viewManager->IsChangingView()) HandleBackKey();
}

void CharacterHubView::OnDisable() {
    BaseView::OnDisable();
    // The material is shared with the next visit.
    TableMaterial->Tint = Color::White();
    if (TransitionSprite) TransitionSprite->Tint = Color::White();
    if (HubOrbSprite) HubOrbSprite->Tint = Color::White();
}

void CharacterHubView::OnShowStart(const Payload& payload) {
    FindParts();
    // The carousel comes from FindParts, so that has to run first. The listeners go on before
    // Setup is called, so the loaded event cannot be missed.
    _carousel->EventCharacterChanged.Add(this, &CharacterHubView::HandleCarouselCharacterChanged);
    _carousel->EventCarouselSwipeStarted.Add(this, &CharacterHubView::HandleSwipeStarted);
    _carousel->EventCarouselSwipeEnded.Add(this, &CharacterHubView::HandleSwipeEnded);
    _carousel->EventHideoutSelected.Add(this, &CharacterHubView::HideoutSelected);
    _carousel->EventCarouselLoaded.Add(this, &CharacterHubView::HandleCarouselLoaded);
    _lockedIcon->Alpha = 0;

    RequestOverlayClose<InGameUIOverlay>();
    _viewManager->SetOverrideLoadingView<VideoWipeTransition>();
    RequestOverlay<GameUIOverlay>([](GameUIOverlay& bar) { bar.SetButtonsEnabled(false, true, true); });
    // The scale is global, so a value left behind by a paused or slowed run would carry over into
    // the hub.
    Time::SetScale(1);
    // Has to come before the carousel is set up, which both branches below lead to.
    ApplyDeepLink(payload);

    // While assets are still to be downloaded, the base step and the carousel wait for the
    // overlay's callback. The view is reported ready as soon as the overlay is there, or the
    // overlay itself would be waiting behind an unfinished hub.
    if (Services::DownloadService()->AreItemsAvailableToDownload()) {
        RequestOverlay<DownloadingAssetsOverlay>(
            DownloadingAssetsOverlayVO{{this, &CharacterHubView::HandleDownloadingAssetsComplete}},
            {this, [this](DownloadingAssetsOverlay&) { OnViewReady.Raise(); }});
    } else {
        HandleDownloadingAssetsComplete();
    }
    PlayBGMusic();
}

// The hub is ready only once its first hero has loaded, so the base step is left out.
void CharacterHubView::OnShowComplete() {
    _playButton->AddButtonPressedHandler(this, &CharacterHubView::HandleStartRunButtonPressed);
    StarAddButton->AddButtonPressedHandler(this, &CharacterHubView::DebugStarButtonPressed);
    MissionCompleteButton->AddButtonPressedHandler(this, &CharacterHubView::DebugMissionButtonPressed);
}

// Mirrors the listeners added in OnShowStart; a new one there needs its removal here, or the next
// show would register it twice.
void CharacterHubView::OnHideStart() {
    for (const SuperPowerBox& box : _superPowerInfoBoxes) box->EventFailedToBuyPowerup.RemoveOwnedBy(this);
    Services::HelpingHand()->Hide();
    _carousel->EventCharacterChanged.RemoveOwnedBy(this);
    _carousel->EventCarouselSwipeStarted.RemoveOwnedBy(this);
    _carousel->EventCarouselSwipeEnded.RemoveOwnedBy(this);
    _carousel->EventHideoutSelected.RemoveOwnedBy(this);
    _carousel->EventCarouselLoaded.RemoveOwnedBy(this);
    StopListeningForUpgrade();
    BaseView::OnHideStart();
}

void CharacterHubView::HandleStartRunButtonPressed() {
    // The hero data is needed below for the store ID, so a press before it is set does nothing.
    if (_viewManager->IsTransitionShowing() || _viewManager->IsChangingView() || !_currentCharacterData) return;

    const GameCharacter character = Services::Data()->SelectedCharacter;
    // A locked hero cannot run: the same button opens the shop at that hero's item instead, and no
    // mission start is reported.
    if (!Services::InventoryService()->IsCharacterUnlocked(character)) {
        return RequestView<ShopView>(_currentCharacterData->IAPStoreID);
    }

    const auto mission = Services::MissionService()->GetOrGenerateMission(character);
    const int missionNumber = MissionDisplay::NextMissionNumber(character);
    Services::Analytics()->MissionStart(mission->GetMissionType(), missionNumber, mission->GetTargetScore());
    SelectedHero::CloseInThroughEmblem();
    // A run ends back here, where the player should not wait for the hub's pictures.
    _viewManager->KeepPicturesOfCurrentView();
    RequestView<GameView>();
    // The view change takes time, and until it is done a further press on another button could ask
    // for something else.
    DisableInputOnAllButtons();
}

// The first 20 presses do nothing; the 21st adds a million stars for the selected hero.
void CharacterHubView::DebugStarButtonPressed() {
    if (!CountDebugPress(_debugStarPresses)) return;
    Services::ProfileStatsService()->BankStats().AddToWallet(Services::Data()->SelectedCharacter, kDebugStars);
}

void CharacterHubView::DebugMissionButtonPressed() {
    if (CountDebugPress(_debugMissionPresses))
        Services::MissionService()->CompleteMission(Services::Data()->SelectedCharacter);
}

// The paths follow the node names in the scene, so renaming or moving a node there means changing
// it here. The other methods use these fields unchecked, which is why this comes first on a show.
void CharacterHubView::FindParts() {
    const Ref<Node> safeArea = Find("UICanvas/SafeArea");
    _carousel = Find<CharacterHubCarousel>("Environment/Carousel");
    _superPowerInfoBoxes =
        safeArea->Find("CharacterInfo/Info/Powers")->GetAllInChildren<CharacterHubSuperPowerInfoBox>();
    _characterName = safeArea->Find<Text>("CharacterInfo/Info/CharacterName");
    _characterInfo = safeArea->Find<CanvasGroup>("CharacterInfo/Info");
    _missionInfo = safeArea->Find<CanvasGroup>("MissionBox/Info");
    _missionButtonIcons = safeArea->Find<CanvasGroup>("MissionBox/StartRunButton/Icons");
    _missionInfoBox = safeArea->Find<MissionInfoBox>("MissionBox");
    _lockedIcon = safeArea->Find<CanvasGroup>("LockedImage");
    _starVFX = safeArea->Find<StarCollectVFX>("StarBox/StarCollectVFX");
    _playButton = GetButtonForName("StartRunButton");
}

// Both the direct path and the end of a download come through here. The payload is left empty, as
// the deep link in it has already been applied.
void CharacterHubView::HandleDownloadingAssetsComplete() {
    BaseView::OnShowStart({});
    _carousel->Setup();
}

void CharacterHubView::PlayBGMusic() {
    const Ref<AudioChannel> music = Services::Sound()->BGChannel;
    // Leaves the menu music alone if it is already playing, so that coming back does not restart
    // it. Otherwise the old track fades out while the menu track fades in, each over one second.
    if (music->IsPlaying(Sounds::musicMenu)) return;
    music->FadeOutAndStopExcept(Sounds::musicMenu, kMusicFadeSeconds);
    music->FadeInAndPlay(Sounds::musicMenu, kMusicFadeSeconds, 1, /*loop=*/true);
}

void CharacterHubView::HandleBackKey() {
    // During a tutorial step the back key leaves for the title and takes the top bar along, rather
    // than opening the settings.
    if (_currentTutorialStep) {
        RequestView<TitleView>();
        RequestOverlayClose<GameUIOverlay>();
        return;
    }
    // Closing the gate does not end the key press: with the gate and the settings both open, one
    // press closes both, and with the gate alone the settings open in its place.
    if (_viewManager->IsPopupShowingOrQueued<ParentsGatePopup>()) RequestPopupClose<ParentsGatePopup>();
    if (_viewManager->IsPopupShowingOrQueued<SettingsPopup>()) {
        RequestPopupClose<SettingsPopup>();
    } else {
        RequestPopup<SettingsPopup>();
    }
}

// Choosing the hideout also counts as finishing this view's tutorial step, so it is marked before
// the view is left, and the helping hand is closed with it.
void CharacterHubView::HideoutSelected() {
    if (_viewManager->IsChangingView()) return;
    Services::Analytics()->HideoutStart();
    Services::TutorialService()->CompletedTutorialStep<CharacterHubView>();
    SelectedHero::ShowOnLoadingView();
    RequestView<HideoutView>();
    RequestOverlayClose<HelpingHandOverlay>();
}

// A visit counts only outside the tutorial and with something left to sell. It is counted before
// the shop is asked, so the current visit is part of the answer. The empty check also means there
// is an item to promote.
void CharacterHubView::OfferPromotion() {
    const auto shop = Services::IAPManager();
    if (_currentTutorialStep || shop->GetAvailableIAPs().empty()) return;
    shop->IncrementNotificationPopupVisits();
    if (shop->IsAbleToShowNotificationPopupFromView()) {
        RequestPopup<IAPNotificationPopup>(IAPNotificationVO{shop->GetNextAvailableIAPToPromote()});
    }
}

// Opened without a payload, unlike the offer after a hit, which names itself as the popup to go
// back to.
void CharacterHubView::HandleNotEnoughFundsToBuyPowerup() {
    RequestPopup<NotEnoughFundsPopup>();
}
