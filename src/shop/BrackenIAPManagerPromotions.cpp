/*
 * Decides whether a pack may be promoted now, and which one. Both popup checks and the choice of a
 * pack start from the platform's pack list, so a missing or empty list means no promotion. The
 * visit count, the time of the last promotion and the last promoted id carry the state from one
 * call to the next.
 */
#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "progression/missions/Mission.h"
#include "progression/missions/MissionService.h"
#include "shop/BrackenIAPManager.h"

std::span<const BrackenIAPItem> BrackenIAPManager::GetAvailableIAPs() const {
    if (!AvailableIAPs) return {};
    return AvailableIAPs->GetIAPDataForPlatform().AvailablePacks;
}

bool BrackenIAPManager::IsAbleToShowNotificationPopupFromView() const {
    if (GetAvailableIAPs().empty()) return false;
    const IAPNotificationSettings& settings = *NotificationSettings;
    return std::ranges::count(settings.ShowWhenVisitingFrom, Services::View()->GetPreviousScene()) > 0 &&
           settings.HubFrequency >= 1 && _notificationVisits % settings.HubFrequency == 0;
}

bool BrackenIAPManager::IsAbleToShowNotificationPopupInRun() {
    if (GetAvailableIAPs().empty() || (!BossPromotion() && !IsEndRunPromotionDue())) return false;
    _timeStampOfLastNotification = Calendar::Now();
    return true;
}

bool BrackenIAPManager::IsEndRunPromotionDue() const {
    const IAPNotificationSettings& settings = *NotificationSettings;
    // A frequency of 1 or more replaces the time gap: with 3, the visit counts 0, 3 and 6 are due.
    // Below 1 the gap decides, and the first promotion is due at once.
    if (settings.EndRunFrequency >= 1) return _notificationVisits % settings.EndRunFrequency == 0;
    const std::chrono::duration<double> gap(settings.SecondsBeforeShowingNextEndRunPopup);
    return !_timeStampOfLastNotification || Calendar::Now() - *_timeStampOfLastNotification > gap;
}

const BrackenIAPItem* BrackenIAPManager::BossPromotion() const {
    const std::shared_ptr<Mission>& mission = Services::MissionService()->LastCompletedMission();
    if (!NotificationSettings->ForceShowAfterBeatingBossMissions || !mission || !mission->IsBossMission())
        return nullptr;
    const auto packs = GetAvailableIAPs();
    const auto boss = std::ranges::find(packs, true, &BrackenIAPItem::IsBoss);
    return boss == packs.end() ? nullptr : &*boss;
}

const BrackenIAPItem* BrackenIAPManager::GetNextAvailableIAPToPromote() {
    const auto packs = GetAvailableIAPs();
    if (packs.empty()) return nullptr;

    const BrackenIAPItem* next = BossPromotion();
    // Takes the pack after the last promoted one: of A, B and C, B leads to C. The last pack is
    // not compared, so C, like an id that is no longer listed, falls back to A.
    for (size_t i = 0; !next && !_lastPromotedStoreID.empty() && i + 1 < packs.size(); ++i) {
        if (packs[i].GetStoreID() == _lastPromotedStoreID) next = &packs[i + 1];
    }
    if (!next) next = &packs.front();
    _lastPromotedStoreID = next->GetStoreID();
    return next;
}
