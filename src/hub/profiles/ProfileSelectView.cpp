/*
 * Runs a screen of two sliding pages: the profile slots, and the pictures for a new profile. A
 * filled slot is made active and loaded at once, while an empty one is kept in `_selectedProfile`
 * until a picture is chosen and the profile created; both ways lead on to the hub. `_step` says
 * which page takes input. Progress is saved before the active profile is switched, created or
 * reset.
 */
#include "hub/profiles/ProfileSelectView.h"

#include "app/startup/Services.h"
#include "app/util/ListExtension.h"
#include "app/view/GameUIOverlay.h"
#include "app/view/tutorial/HelpingHand.h"
#include "hub/profiles/AreYouSureDeleteProfilePopup.h"
#include "localisation/CMS.h"
#include "localisation/Strings.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"
#include "services/content/ImageExtension.h"
#include "services/save/GameData.h"
#include "services/save/GameSave.h"
#include "ui/BrackenUIButton.h"

class CharacterHubView;

namespace {

constexpr float kTitleWidth = 256;
constexpr float kSlotsAwayX = -500;
constexpr float kPicturesAwayY = -1000;
constexpr float kSlideSeconds = 1;
constexpr float kIdleSeconds = 5;
constexpr float kMusicFadeSeconds = 1;

// Slots count from 0 in the code and from 1 in the button names, so slot 0 has
// "Profile1DeleteButton".
std::string DeleteButtonName(int slot) {
    return fmt::format("Profile{}DeleteButton", slot + 1);
}

// Empty when the profile has no picture, which ShowSlot checks before it sets a sprite.
std::string PictureOf(int slot) {
    return Services::Save()->GetUserProfile(slot)->ProfileAvatarPath.value_or("");
}

bool AnyProfileCreated() {
    for (int slot = 0; slot < Services::Save()->MaxProfiles(); ++slot) {
        if (Services::Save()->IsProfileCreated(slot)) return true;
    }
    return false;
}

/// Whatever reloads the services comes after this, or the player who was here last loses their newest progress.
void SaveOutgoingProfile() {
    // With no active profile, or one that was not created, there is no player's progress to keep
    // and nothing is written.
    const auto& outgoing = Services::Save()->ActiveProfile();
    if (outgoing && outgoing->Created) Services::Data()->Save();
}

}  // namespace

void ProfileSelectView::OnShowStart(const Payload& payload) {
    Services::Data()->SelectedCharacter = GameCharacter::None;
    // Comes first because SetTitle and MoveToImageSelect use the title and the two pages that it
    // finds.
    SetUpPages();
    for (int slot = 0; slot < Services::Save()->MaxProfiles(); ++slot) SetUpSlot(slot);
    SetUpPictures();
    SetTitle(Strings::profile_select);
    // With no profile to go back to, the screen opens on the pictures for slot 0, without a slide
    // and without replacing what going back does.
    if (!AnyProfileCreated()) MoveToImageSelect(false, 0);

    _idleTime = kIdleSeconds;
    _canPlayIdle = true;
    RequestOverlay<GameUIOverlay>([](GameUIOverlay& bar) { bar.SetButtonsEnabled(false, false, false); });
    BaseView::OnShowStart(payload);
    PlayBGMusic();
}

void ProfileSelectView::PlayIdle() {
    BaseView::PlayIdle();
    // Null when all slots are filled, and then no hint is given.
    const Ref<BrackenUIButton> button = ButtonToHintAt();
    if (!button || _viewManager->ArePopupsShowing() || _viewManager->IsChangingView()) return;

    button->Pulse(/*repeat=*/false, 0);
    const Vec3 position = button->GetNode().Position();
    // The hand is placed by screen coordinates, so the button's world position goes through the UI
    // camera first.
    const Vec3 point = Camera::WithTag("UICamera")->WorldToScreenPoint(position);
    Log::Info("Idle position ({}, {}) ({}, {})", position.x, position.y, point.x, point.y);
    Services::HelpingHand()->ShowTapHandUISpace(point.x, point.y, 0, /*repeat=*/false, 0);
}

void ProfileSelectView::SetUpPages() {
    _profileImageSelect = Find<RectTransform>("UICanvas/SafeArea/ProfileImageSelect");
    _profileCreatedRect = Find<RectTransform>("UICanvas/SafeArea/ProfileHolder");
    _title = Find<Text>("UICanvas/SafeArea/Title");

    // The title fills the space between the slots and the top of the canvas. With a canvas 1000
    // high and slots 600 high centred on 0, the slots end at 300 and the title gets 500 - 300 =
    // 200.
    const float slotsTop = _profileCreatedRect->AnchoredPosition().y + _profileCreatedRect->Height() / 2;
    _title->GetRectTransform().SetSizeDelta({kTitleWidth, Find<RectTransform>("UICanvas")->Height() / 2 - slotsTop});
    _profileImageSelect->SetAnchoredY(kPicturesAwayY);
}

void ProfileSelectView::SetUpSlot(int slot) {
    const Ref<BrackenUIButton> button = GetButtonForName(fmt::format("Profile{}Button", slot + 1));
    // ShowSlot below looks the button up by slot number, so the slots must be set up in ascending
    // order and the button stored first.
    _profileButtons.push_back(button);
    button->AddButtonUpHandler(this, [this, slot] { HandleProfilePressed(slot); });
    GetButtonForName(DeleteButtonName(slot))->AddButtonUpHandler(this, [this, slot] { DeleteProfile(slot); });
    ShowSlot(slot);
}

void ProfileSelectView::SetUpPictures() {
    // A button is expected for each picture, and the index that a press hands on is the picture's
    // place in `_profileIcons`.
    for (int index = 0; index < std::ssize(_profileIcons); ++index) {
        const Ref<BrackenUIButton> button = GetButtonForName(fmt::format("ProfileIcon{}", index + 1));
        _profileIconButtons.push_back(button);
        ImageExtension::SetSprite(button->Find<Image>("Icon"), _profileIcons[index]);
        button->AddButtonPressedHandler(this, [this, index] { HandleItemSelected(index); });
    }
    GetButtonForName("PictureBackButton")->AddButtonPressedHandler(this, &ProfileSelectView::HandleBackPressed);
}

void ProfileSelectView::ShowSlot(int slot) {
    const bool filled = Services::Save()->IsProfileCreated(slot);
    const Ref<BrackenUIButton> button = _profileButtons[slot];
    button->Find("Icon")->SetActive(!filled);
    button->Find("ProfileIcon")->SetActive(filled);
    button->Find(DeleteButtonName(slot))->SetActive(filled);
    // A filled slot without a stored picture keeps the sprite its button already has.
    if (filled && !PictureOf(slot).empty())
        ImageExtension::SetSprite(button->Find<Image>("ProfileIcon"), PictureOf(slot));
}

void ProfileSelectView::SetTitle(std::string_view textKey) {
    _title->SetText(Services::CMS()->GetText(textKey));
}

void ProfileSelectView::PlayBGMusic() {
    const Ref<AudioChannel> music = Services::Sound()->BGChannel;
    // A quick player gets here while the title's intro is still playing.
    for (const std::string title : {Sounds::mainMusicIntro, Sounds::mainMusicLoop}) {
        if (music->IsPlaying(title)) music->FadeOutAndStop(title, kMusicFadeSeconds);
    }
    // Left alone if it is already playing, so coming back to this screen does not start the tune
    // again.
    if (!music->IsPlaying(Sounds::musicMenu)) music->Play(Sounds::musicMenu, 1, /*loop=*/true);
}

void ProfileSelectView::HandleProfilePressed(int slot) {
    // A press on a slot together with one on a bin would otherwise switch profiles behind the
    // question.
    if (_viewManager->IsChangingView() || _viewManager->IsPopupShowingOrQueued<AreYouSureDeleteProfilePopup>()) return;
    if (!Services::Save()->IsProfileCreated(slot)) {
        MoveToImageSelect(true, slot);
        ResetIdle();
        return;
    }
    // SaveOutgoingProfile works on whichever profile is active, so it must run before the switch,
    // and the load after it.
    SaveOutgoingProfile();
    Services::Save()->SetActiveProfile(slot, /*setLastUsed=*/true);
    Services::Data()->LoadActiveProfile();
    MoveToNextView();
}

void ProfileSelectView::MoveToImageSelect(bool animate, int slot) {
    _step = Page::Pictures;
    _selectedProfile = slot;
    SetTitle(Strings::profile_image_select);
    if (animate) {
        SlidePages(kSlotsAwayX, 0);
        // Going back now returns to the slots instead of leaving the screen; GoBackToProfileSelect
        // clears this again.
        OverrideGoBack({this, &ProfileSelectView::GoBackToProfileSelect});
    } else {
        _profileCreatedRect->SetAnchoredX(kSlotsAwayX);
        _profileImageSelect->SetAnchoredY(0);
    }
}

void ProfileSelectView::HandleBackPressed() {
    // A second press, while the page slides away, would leave the screen with nobody chosen.
    if (_step == Page::Pictures) GoBack();
}

void ProfileSelectView::GoBackToProfileSelect() {
    // Changed at once and not when the slide ends, so presses on the pictures are ignored while
    // they move away.
    _step = Page::Slots;
    ResetIdle();
    SetTitle(Strings::profile_select);
    SlidePages(0, kPicturesAwayY);
    OverrideGoBack({});
}

void ProfileSelectView::SlidePages(float slotsX, float picturesY) {
    // Going back in the middle of a slide would otherwise leave two tweens pulling the same page
    // to different places.
    Tween::KillAll(_profileCreatedRect);
    Tween::KillAll(_profileImageSelect);
    Tween::AnchorMoveX(_profileCreatedRect, slotsX, kSlideSeconds).Eased(Ease::InOutQuad);
    Tween::AnchorMoveY(_profileImageSelect, picturesY, kSlideSeconds).Eased(Ease::InOutQuad);
}

void ProfileSelectView::HandleItemSelected(int index) {
    if (_step != Page::Pictures || _viewManager->IsChangingView()) return;

    const auto save = Services::Save();
    SaveOutgoingProfile();
    save->CreateProfileAndSetAsActive(_selectedProfile);
    // The picture's key is stored, which PictureOf later reads back. It and the version are set
    // before the save below, so they are stored with the new profile.
    save->ActiveProfile()->ProfileAvatarPath = _profileIcons[index].Key;
    save->ActiveProfile()->VersionNumberCreatedWith = Device::AppVersion();
    Services::Data()->LoadActiveProfile();
    Services::Data()->Save();

    ShowSlot(_selectedProfile);
    MoveToNextView();
}

void ProfileSelectView::DeleteProfile(int slot) {
    if (_viewManager->IsChangingView() || _viewManager->IsPopupShowingOrQueued<AreYouSureDeleteProfilePopup>()) return;
    // The popup's callback takes no argument, so the slot is remembered here. The check above
    // keeps a second bin from changing it while the question is open.
    _deleteIndex = slot;
    RequestPopup<AreYouSureDeleteProfilePopup>(
        AreYouSureDeleteProfileVO{{this, &ProfileSelectView::ConfirmedDeleteProfile}, {}, PictureOf(slot)});
}

void ProfileSelectView::ConfirmedDeleteProfile() {
    // Deleting slot 1 while slot 0 is active must not cost slot 0 its newest progress, so the save
    // comes before the reset and before the active profile is set up again.
    SaveOutgoingProfile();
    Services::Save()->ResetProfile(_deleteIndex);
    Services::Data()->SetActiveProfile();
    ShowSlot(_deleteIndex);
}

void ProfileSelectView::MoveToNextView() {
    RequestView<CharacterHubView>();
}

Ref<BrackenUIButton> ProfileSelectView::ButtonToHintAt() const {
    if (_step == Page::Pictures) return ListExtension::Random(_profileIconButtons);
    // Points at the first empty slot, so with slots 0 and 2 filled the hint falls on slot 1.
    for (int slot = 0; slot < std::ssize(_profileButtons); ++slot) {
        if (!Services::Save()->IsProfileCreated(slot)) return _profileButtons[slot];
    }
    return nullptr;
}
