#pragma once

#include "platform/ui/Selectable.h"

namespace platform {

class Text;

/// One line that the player types after tapping it. The enter key or a press elsewhere ends the editing.
class InputField final : public Selectable {
public:
    InputField() { Transition = SelectableTransition::None; }

    Ref<Text> TextComponent;
    /// Shown while the field is empty and not being edited.
    Ref<Node> Placeholder;
    /// 0 sets no limit.
    int CharacterLimit = 0;
    bool DigitsOnly = false;
    Event<const std::string&> EditEnded;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    void BeginEditing();
    void EndEditing();

    void OnEnable() override { Show(); }
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void Type(char32_t character);
    void SetEditing(bool editing);
    void Show();

    std::string _text;
    bool _editing = false;

    PLATFORM_COMPONENT(InputField, Selectable,
                       (TextComponent, Placeholder, CharacterLimit, DigitsOnly, ("Text", _text)))
};

}  // namespace platform
