#pragma once

#include "localisation/LocalisedTextBase.h"

namespace platform {
class Text;
}

/// A localised text that can be set in capitals, and that takes a fallback font if its own lacks some of the copy.
class LocalisedText : public LocalisedTextBase {
public:
    bool ForceAllCaps = false;
    bool AutoOverrideFontFallback = true;

    void Start() override;
    /// Sets the whole text in the first fallback font that has all its characters, unless its own font has.
    static void SetMissionHeading(Text& text);

protected:
    std::string LocalisedCopy() const override;

    PLATFORM_COMPONENT(LocalisedText, LocalisedTextBase, (ForceAllCaps, AutoOverrideFontFallback))
};
