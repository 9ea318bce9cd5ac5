/*
 * Edits one line of text from the characters typed each frame. Update feeds them to Type, which
 * stores the result through SetText, and changes of text or editing state end in Show, which
 * redraws the label and the placeholder.
 */
#include "platform/ui/InputField.h"

#include "platform/input/Keyboard.h"
#include "platform/input/Touchscreen.h"
#include "platform/text/Text.h"
#include "platform/text/Unicode.h"

namespace platform {

void InputField::SetText(std::string text) {
    _text = std::move(text);
    Show();
}

void InputField::BeginEditing() {
    SetEditing(true);
}

void InputField::EndEditing() {
    if (!_editing) return;
    SetEditing(false);
    // Editing is already off here, so a listener may begin it again. The copy keeps the argument
    // intact if a listener calls SetText.
    EditEnded.Raise(std::string(_text));
}

void InputField::Update() {
    if (!_editing) return;
    for (const char32_t character : Unicode::Decode(Keyboard::Typed())) {
        // Characters typed after enter in the same frame are dropped.
        if (character == Keyboard::kEnter) return EndEditing();
        Type(character);
    }
    for (const Touch& touch : Touchscreen::Touches()) {
        if (touch.Phase == TouchPhase::Began && !GetRectTransform().ContainsScreenPoint(touch.Position))
            return EndEditing();
    }
}

void InputField::OnDisable() {
    // Ends the editing without raising EditEnded.
    if (_editing) SetEditing(false);
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) BeginEditing();
}

void InputField::Type(char32_t character) {
    // Decoded so that backspace and the limit work on whole code points, not on UTF-8 bytes.
    std::u32string text = Unicode::Decode(_text);
    const bool allowed = DigitsOnly ? character >= U'0' && character <= U'9' : character >= U' ';
    if (character == Keyboard::kBackspace && !text.empty()) {
        text.pop_back();
    } else if (allowed && (CharacterLimit <= 0 || std::ssize(text) < CharacterLimit)) {
        text.push_back(character);
    }
    SetText(Unicode::Encode(text));
}

void InputField::SetEditing(bool editing) {
    _editing = editing;
    Keyboard::SetWantsText(editing);
    Show();
}

void InputField::Show() {
    if (TextComponent) TextComponent->SetText(_editing ? _text + "|" : _text);
    if (Placeholder) Placeholder->SetActive(_text.empty() && !_editing);
}

}  // namespace platform
