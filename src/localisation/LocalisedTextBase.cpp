/*
 * Writes the copy for a key into the text box beside it, once at the start and again on each
 * language change. `LocalisedCopy` is the step that a subclass can extend, and without a text box
 * nothing is written.
 */
#include "localisation/LocalisedTextBase.h"

#include "app/startup/Services.h"
#include "app/util/BK_Globals.h"
#include "localisation/CMS.h"
#include "platform/text/Text.h"

void LocalisedTextBase::Start() {
    HandleEventLanguageChanged();
    Services::CMS()->EventLanguageChanged.Add(this, &LocalisedTextBase::HandleEventLanguageChanged);
}

void LocalisedTextBase::HandleEventLanguageChanged() {
    if (const Ref<Text> textbox = Get<Text>()) textbox->SetText(LocalisedCopy());
}

std::string LocalisedTextBase::LocalisedCopy() const {
    const BK_BuildPlatforms store = BK_Globals::PLATFORM_ID;
    const bool android = store == BK_BuildPlatforms::GooglePlay || store == BK_BuildPlatforms::Amazon;
    // The Android key is used only if the flag is set and the store is one of the two above.
    return Services::CMS()->GetText(AndroidSpecificText && android ? androidCmsKeyString : cmsKeyString);
}
