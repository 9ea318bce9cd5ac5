#pragma once

#include "app/Game.h"

/// Fills the text on its node from a copy key when it starts, and again whenever the language changes.
class LocalisedTextBase : public Component {
public:
    std::string cmsKeyString;
    /// Builds for the Google and Amazon stores use `androidCmsKeyString` instead.
    bool AndroidSpecificText = false;
    std::string androidCmsKeyString;

    void Start() override;
    void HandleEventLanguageChanged();

protected:
    virtual std::string LocalisedCopy() const;

    PLATFORM_COMPONENT(LocalisedTextBase, Component, (cmsKeyString, AndroidSpecificText, androidCmsKeyString))
};

/// A localised text in the world.
class LocalisedTMPText : public LocalisedTextBase {
    PLATFORM_COMPONENT(LocalisedTMPText, LocalisedTextBase, ())
};

/// A localised text on a canvas.
class LocalisedTMPUGUIText : public LocalisedTextBase {
    PLATFORM_COMPONENT(LocalisedTMPUGUIText, LocalisedTextBase, ())
};
