#pragma once

#include "app/Game.h"

namespace Brackenloft::Startup {

/// The base of every service. `Services` calls its `Setup` exactly once.
class AbstractService : public Component {
public:
    virtual void Setup() = 0;

    PLATFORM_COMPONENT(AbstractService, Component, ())
};

}  // namespace Brackenloft::Startup
