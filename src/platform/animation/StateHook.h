#pragma once

#include "platform/core/TypeInfo.h"

namespace platform {

/// Code that an animator state names as its `Hook`. Each animator has its own instance.
class StateHook : public Object {
public:
    virtual void OnStateExit() = 0;

    PLATFORM_COMPONENT(StateHook, Object, ())
};

}  // namespace platform
