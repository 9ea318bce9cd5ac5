/*
 * Remembers the controller given to `Setup`, which must therefore run before `SetupComplete` can
 * report to it.
 */
#include "app/startup/AbstractStartupObject.h"

#include "app/startup/BaseAppController.h"

namespace Brackenloft::Startup {

void AbstractStartupObject::Setup(BaseAppController& controller) {
    _controller = controller;
}

void AbstractStartupObject::SetupComplete() {
    _controller->StartupObjectComplete(this);
}

}  // namespace Brackenloft::Startup
