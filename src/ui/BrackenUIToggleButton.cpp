/*
 * Shows its state through two nodes, either of which may be absent, and flips it on a click.
 */
#include "ui/BrackenUIToggleButton.h"

namespace Brackenloft::UI {

void BrackenUIToggleButton::Toggle(bool value) {
    if (SelectedGameobject) SelectedGameobject->SetActive(value);
    if (UnSelectedGameobject) UnSelectedGameobject->SetActive(!value);
    _isOn = value;
}

void BrackenUIToggleButton::ButtonClicked() {
    // The flip comes before the base tests the input flag, so it needs a test of its own.
    if (Enabled()) Toggle(!_isOn);
    BrackenUIButton::ButtonClicked();
}

}  // namespace Brackenloft::UI
