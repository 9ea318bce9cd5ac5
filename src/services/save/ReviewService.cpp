/*
 * Asks the store to show its rating dialog on Google Play once the tutorial is done, the shop is
 * not on screen and the limits allow it. `Start` fetches a token ahead of need, `RequestReview`
 * spends it, and a successful launch fetches the next. The time of the last prompt and the number
 * of prompts are kept in `Preferences`, so `Setup` must load them before a request, or the limits
 * would start afresh.
 */
#include "services/save/ReviewService.h"

#include "app/startup/Services.h"
#include "app/util/BK_Globals.h"
#include "platform/device/Preferences.h"
#include "progression/tutorial/TutorialService.h"

namespace {

constexpr const char* kCountKey = "reviewPromptCount";
// Holds the moment of the last prompt, not a duration.
constexpr const char* kTimeKey = "timeSinceLastPrompt";
constexpr const char* kTimeFormat = "%Y-%m-%d %H:%M:%S";
constexpr int kWeeksBetweenPrompts = 2;
constexpr int kMaxPrompts = 3;

}  // namespace

void ReviewService::Setup() {
    _reviewPromptCount = Preferences::GetInt(kCountKey);
    const std::string time = Preferences::GetString(kTimeKey);
    // Taking an unreadable time for none would lift the limit on prompts.
    if (!time.empty()) _timeSinceLastPrompt = Calendar::ParseLocal(time, kTimeFormat).value_or(Calendar::Now());
}

void ReviewService::Start() {
    Run(RequestReviewInfo());
}

void ReviewService::RequestReview() {
    if (!Services::TutorialService()->HasCompletedTutorial()) return;
    if (Scenes::Active() && Scenes::Active()->Name() == "ShopView") return;
    if (BK_Globals::PLATFORM_ID != BK_BuildPlatforms::GooglePlay) return;
    if (IsPromptDue()) {
        Run(AndroidRequestReview());
        // Time and count are recorded without regard to whether the dialog was launched.
        _timeSinceLastPrompt = Calendar::Now();
        ++_reviewPromptCount;
    }
    SavePreferences();
}

bool ReviewService::IsPromptDue() const {
    if (!_timeSinceLastPrompt) return true;
    const auto days = std::chrono::duration_cast<std::chrono::days>(Calendar::Now() - *_timeSinceLastPrompt);
    // Both casts round down: 13 days and 23 hours give 13 days and then 1 week, which is too soon;
    // 14 days give 2 weeks.
    const auto weeks = std::chrono::duration_cast<std::chrono::weeks>(days);
    Log::Info("How many weeks since last view {} {}", days.count(), weeks.count());
    return weeks.count() >= kWeeksBetweenPrompts && _reviewPromptCount < kMaxPrompts;
}

void ReviewService::SavePreferences() const {
    Preferences::SetInt(kCountKey, _reviewPromptCount);
    Preferences::SetString(kTimeKey,
                           _timeSinceLastPrompt ? Calendar::FormatLocal(*_timeSinceLastPrompt, kTimeFormat) : "");
    Preferences::Save();
}

Routine ReviewService::RequestReviewInfo() {
    if (StoreReview::Token token = co_await StoreReview::RequestFlow()) _playReviewInfo = std::move(token);
}

Routine ReviewService::AndroidRequestReview() {
    const bool launched = co_await StoreReview::LaunchFlow(_playReviewInfo);
    _playReviewInfo.reset();
    if (launched) Run(RequestReviewInfo());
}
