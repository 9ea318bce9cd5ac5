#pragma once

#include "app/startup/AbstractService.h"

class HelpingHandOverlay;

/// Shows a pointing hand that taps or drags until the player copies it. A new prompt replaces the one that shows.
class HelpingHand : public AbstractService {
public:
    static constexpr float kDefaultTime = -1;
    static constexpr int kNoArrow = -1;

    void Setup() override {}

    /// `arrowIndex` is 0 right, 1 up, 2 down or 3 left.
    void ShowDragHandViewportSpace(std::vector<Vec3> points, bool repeat, bool continuous = false,
                                   float time = kDefaultTime, int arrowIndex = kNoArrow);
    /// At a screen point, in pixels.
    void ShowTapHandUISpace(float x, float y, float z, bool repeat, float delay);

    // These take points and objects of the world.
    void ShowDragHand(std::vector<Vec3> points, bool repeat, bool continuous = false, float time = kDefaultTime);
    void ShowDragHand(bool repeat, std::vector<Ref<Node>> transforms);
    void ShowTapHand(float x, float y, float z, bool repeat, bool anim, float delay);
    void ShowTapHand(NodeRef transform, bool repeat);
    void SetPosition(float x, float y, float z);

    /// Closes the overlay, and cancels a prompt that still waits for it to load.
    void Hide();
    /// Fades the hand out, and leaves the overlay open.
    void Stop();

private:
    void Prompt(Callback<HelpingHandOverlay&> prompt);
    void HandleOverlayReady(HelpingHandOverlay& overlay);

    Callback<HelpingHandOverlay&> _pendingPrompt;

    PLATFORM_COMPONENT(HelpingHand, AbstractService, ())
};
