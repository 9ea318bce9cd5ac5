/*
 * Passes on the locale that the device layer reports, unchanged.
 */
#include "localisation/Locale.h"

#include "platform/device/Device.h"

std::string Locale::GetLanguage() {
    return Device::Locale();
}
