/*
 * Forwards prompts to the hand overlay, opening it when needed. A prompt is stored as a callback
 * in `_pendingPrompt` and runs from `HandleOverlayReady`, at once if the overlay is open and
 * otherwise when its scene has loaded; of several made meanwhile, only the last runs. The lambdas
 * copy their arguments, since they may run after the caller has returned.
 */
#include "app/view/tutorial/HelpingHand.h"

#include "app/startup/Services.h"
#include "app/view/tutorial/HelpingHandOverlay.h"

void HelpingHand::Prompt(Callback<HelpingHandOverlay&> prompt) {
    // Stored before the request, which reaches `HandleOverlayReady` within this call if the
    // overlay is already open.
    _pendingPrompt = std::move(prompt);
    Services::View()->RequestOverlay<HelpingHandOverlay>({}, {this, &HelpingHand::HandleOverlayReady});
}

void HelpingHand::HandleOverlayReady(HelpingHandOverlay& overlay) {
    // Empty after a `Hide` during the load: that close request was ignored, so the overlay is
    // closed on arrival.
    if (!_pendingPrompt) return overlay.Close();
    std::exchange(_pendingPrompt, {})(overlay);
}

void HelpingHand::ShowDragHandViewportSpace(std::vector<Vec3> points, bool repeat, bool continuous, float time,
                                            int arrowIndex) {
    Prompt([=](HelpingHandOverlay& hand) {
        hand.ShowDragHandViewportSpace(points, repeat, continuous, time, arrowIndex);
    });
}

void HelpingHand::ShowTapHandUISpace(float x, float y, float z, bool repeat, float delay) {
    Prompt([=](HelpingHandOverlay& hand) { hand.ShowTapHandUISpace({x, y, z}, repeat, false, delay); });
}

void HelpingHand::ShowDragHand(std::vector<Vec3> points, bool repeat, bool continuous, float time) {
    Prompt([=](HelpingHandOverlay& hand) { hand.ShowDragHand(points, repeat, continuous, time); });
}

void HelpingHand::ShowDragHand(bool repeat, std::vector<Ref<Node>> transforms) {
    Prompt([=](HelpingHandOverlay& hand) { hand.ShowDragHand(transforms, repeat); });
}

void HelpingHand::ShowTapHand(float x, float y, float z, bool repeat, bool anim, float delay) {
    Prompt([=](HelpingHandOverlay& hand) {
        hand.ToggleTransition(anim);
        hand.ShowTapHand({x, y, z}, repeat, false, delay);
    });
}

void HelpingHand::ShowTapHand(NodeRef transform, bool repeat) {
    Prompt([=](HelpingHandOverlay& hand) { hand.ShowTapHand(transform, repeat, false); });
}

void HelpingHand::SetPosition(float x, float y, float z) {
    Prompt([=](HelpingHandOverlay& hand) { hand.ForcePosition({x, y, z}); });
}

void HelpingHand::Hide() {
    _pendingPrompt = {};
    Services::View()->RequestOverlayClose<HelpingHandOverlay>();
}

void HelpingHand::Stop() {
    // An overlay that is still loading isn't found, so a waiting prompt isn't cancelled.
    if (const Ref<HelpingHandOverlay> hand = Services::View()->GetOverlay<HelpingHandOverlay>()) hand->Stop();
}
