#pragma once

#include "app/view/BasePopup.h"

/// Whose profile is at stake, and what each answer does.
struct AreYouSureDeleteProfileVO {
    Callback<> YesCallback;
    Callback<> NoCallback;
    std::string ProfileImage;
};

/// Asks before a profile is deleted.
class AreYouSureDeleteProfilePopup : public BasePopup {
public:
    void OnShowStart(const Payload& payload) override;

private:
    void HandleYesButtonPressed() { Answer(_vo.YesCallback); }
    void HandleNoButtonPressed() { Answer(_vo.NoCallback); }
    void Answer(const Callback<>& callback);

    AreYouSureDeleteProfileVO _vo;

    PLATFORM_COMPONENT(AreYouSureDeleteProfilePopup, BasePopup, ())
};
