/*
 * Declares a view that works through two pages of one screen. `_step` holds which page is meant,
 * beginning with the slots, and the slot numbers are kept in fields because a choice begun in one
 * handler is finished in another. The handlers take a slot or a picture index.
 */
#pragma once

#include "app/view/BaseView.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

/// Lets up to three players share the game: one page of slots, and one of pictures for a new player.
class ProfileSelectView : public BaseView {
public:
    void OnShowStart(const Payload& payload) override;

protected:
    void PlayIdle() override;

private:
    enum class Page { Slots, Pictures };

    void SetUpPages();
    void SetUpSlot(int slot);
    void SetUpPictures();
    void ShowSlot(int slot);
    void SetTitle(std::string_view textKey);
    void PlayBGMusic();

    void HandleProfilePressed(int slot);
    void MoveToImageSelect(bool animate, int slot);
    void HandleBackPressed();
    void GoBackToProfileSelect();
    void SlidePages(float slotsX, float picturesY);
    void HandleItemSelected(int index);
    void DeleteProfile(int slot);
    void ConfirmedDeleteProfile();
    void MoveToNextView();
    Ref<BrackenUIButton> ButtonToHintAt() const;

    // The one field listed for the component below, under the name `ProfileIcons` without the
    // underscore.
    std::vector<AssetReference> _profileIcons;
    Ref<RectTransform> _profileImageSelect;
    Ref<RectTransform> _profileCreatedRect;
    std::vector<Ref<BrackenUIButton>> _profileButtons;
    std::vector<Ref<BrackenUIButton>> _profileIconButtons;
    Ref<Text> _title;
    Page _step = Page::Slots;
    int _selectedProfile = 0;
    // Kept apart from `_selectedProfile`, since `ConfirmedDeleteProfile` takes no slot number of
    // its own.
    int _deleteIndex = 0;

    PLATFORM_COMPONENT(ProfileSelectView, BaseView, (("ProfileIcons", _profileIcons)))
};
