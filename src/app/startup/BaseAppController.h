#pragma once

#include "app/startup/AbstractStartupObject.h"

namespace Brackenloft::Startup {

/// Boots the app: sets its start-up objects up in order, and has the first view shown once all are ready.
class BaseAppController : public Component {
public:
    std::vector<Ref<AbstractStartupObject>> StartupItems;

    void OnCreate() override;
    void StartupObjectComplete(Ref<AbstractStartupObject> sender);

private:
    std::vector<Ref<AbstractStartupObject>> _internalStartupItems;

    PLATFORM_COMPONENT(BaseAppController, Component, (StartupItems))
};

}  // namespace Brackenloft::Startup
