/*
 * Destroys its own node outside debug builds, and otherwise fills in the label.
 */
#include "app/buildsettings/BuildEnvSettings.h"

#include "platform/device/Device.h"
#include "platform/text/Text.h"

void BuildEnvSettings::OnCreate() {
    if (!Device::IsDebugBuild()) return GetNode().DestroyImmediate();
    Get<Text>()->SetText("#####");
}
