/*
 * Grows, turns and fades a location's name into view, and takes it away again.
 */
#include "game/effects/LocationPrefabEffect.h"

#include "app/startup/Services.h"
#include "game/Smooth.h"
#include "localisation/CMS.h"
#include "platform/render/ParticleSystem.h"
#include "platform/text/Text.h"

namespace {

constexpr float kSeconds = 0.5f;
constexpr float kStartTilt = 20;

}  // namespace

void LocationPrefabEffect::Show(const std::string& cmsKey) {
    LocationText->SetText(Services::CMS()->GetText(cmsKey));
    Node& text = LocationText->GetNode();
    // The targets are the text's own scale and angles, so these must be read before the start
    // values below replace them.
    Smooth(Tween::Scale(text, text.LocalScale(), kSeconds));
    Smooth(Tween::LocalRotate(text, text.LocalEuler(), kSeconds));
    Smooth(Tween::Fade(LocationText, 1, kSeconds));
    text.SetLocalScale(Vec3(0));
    text.SetLocalEuler({0, 0, kStartTilt});
}

void LocationPrefabEffect::Hide() {
    Particles->Stop();
    // A `Duration` of 1.5 gives 3 seconds.
    CallAfter(2 * Particles->Duration, &LocationPrefabEffect::Destroy);
    Smooth(Tween::Fade(LocationText, 0, kSeconds));
}
