#pragma once

#include "monetisation/MonetisationAdController.h"

namespace Avenor::MonetisationManager {

/// The controller meant for a kid-safe ad network. Until one is wired in it behaves as its base: it keeps the manager,
/// never finishes its set-up and has no advert to play.
class MM_SuperAwesomeAdController : public MonetisationAdController {
private:
    void OnAppPause(bool paused) override;

    PLATFORM_COMPONENT(MM_SuperAwesomeAdController, MonetisationAdController, ())
};

}  // namespace Avenor::MonetisationManager
