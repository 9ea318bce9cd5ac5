/*
 * Writes the wallet's total as text, at once or by counting to it over one second after a settable
 * delay. `_prevTotal` holds the total last aimed at, not the number on show, and is where the next
 * count starts.
 */
#include "game/StarBox.h"

#include "app/startup/Services.h"
#include "game/Smooth.h"
#include "platform/text/Text.h"
#include "platform/ui/RectTransform.h"
#include "progression/stats/ProfileStatsService.h"

namespace {

constexpr float kCountSeconds = 1;

BankStats& Bank() {
    return Services::ProfileStatsService()->BankStats();
}

}  // namespace

void StarBox::OnCreate() {
    StarIcon = Find<RectTransform>("Box/Icon");
    _text = Find<Text>("Box/StarText");
    Bank().EventTotalUpdated.Add(this, &StarBox::UpdateTotal);
    SetTotal();
}

void StarBox::SetTotal() {
    _prevTotal = Bank().Wallet.CurrentTotal();
    Log::Info("Total stars {}", _prevTotal);
    Tween::KillAll(_text);
    ShowTotal(_prevTotal);
}

void StarBox::UpdateTotal() {
    const int to = Bank().Wallet.CurrentTotal();
    const int from = std::exchange(_prevTotal, to);
    const auto show = [this, from, to](float share) {
        // From 100 to 140, a share of 0.5 shows 120. `std::lerp` gives exactly `to` at a share of
        // 1.
        ShowTotal(static_cast<int>(std::lround(std::lerp<double, double, double>(from, to, share))));
    };
    Tween::KillAll(_text);
    Smooth(Tween::Value(_text, 0.0f, 1, kCountSeconds, show)).Delay(DelayBeforeUpdatingStarTotal).RealTime();
}

void StarBox::ShowTotal(int total) {
    Total = total;
    _text->SetText(std::to_string(total));
}
