#pragma once

#include "app/startup/Services.h"

/// This game's service locator, as placed in the boot scene.
class GameService : public Services {
    PLATFORM_COMPONENT(GameService, Services, ())
};
