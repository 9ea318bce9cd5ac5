#pragma once

#include "app/Game.h"

namespace Brackenloft::Startup {

class BaseAppController;

/// Something that must finish setting up before the first view shows.
class AbstractStartupObject : public Component {
public:
    virtual void Setup(BaseAppController& controller);
    /// Tells the controller that this object is ready.
    virtual void SetupComplete();

protected:
    Ref<BaseAppController> _controller;

    PLATFORM_COMPONENT(AbstractStartupObject, Component, ())
};

}  // namespace Brackenloft::Startup
