/*
 * Builds 27 keys from one key node, row by row, and edits a string as they are pressed. A key's
 * place in the alphabet is also its place in the key list, and its press handler holds on to that
 * index, so the alphabet, the row lengths and the order of creation have to agree. Each press ends
 * by raising the update event with the current string.
 */
#include "ui/BrackenUIKeyboard.h"

#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace Brackenloft::UI {
namespace {

constexpr std::string_view kAlphabet = "qwertyuiopasdfghjklzxcvbnm<";
constexpr char kDeleteCode = '<';
constexpr std::array kKeysInRow{10, 9, 8};
constexpr std::array kRowOffsets{0.0f, 30.0f, 45.0f};
constexpr float kGapX = 60;
constexpr float kGapY = 65;

std::string KeyText(size_t index, bool upper) {
    return {upper ? static_cast<char>(std::toupper(kAlphabet[index])) : kAlphabet[index]};
}

}  // namespace

void BrackenUIKeyboard::SetupKeyboard() {
    const Ref<Node> first = Find("Input");
    // Centres the top row on zero: ten keys 60 apart run from -270 to 270.
    const Vec2 origin{-kGapX * (kKeysInRow[0] - 1) / 2, RectTransform::Of(*first).AnchoredPosition().y};
    for (size_t row = 0; row < kKeysInRow.size(); ++row) {
        for (int column = 0; column < kKeysInRow[row]; ++column) {
            // The original node serves as the first key, so 26 copies are made.
            const Ref<Node> key = _letterKeys.empty() ? first : Duplicate(first, {.Parent = first->Parent()});
            AddKey(*key, origin + Vec2(kRowOffsets[row] + kGapX * column, -kGapY * row));
        }
    }
}

void BrackenUIKeyboard::AddKey(Node& key, Vec2 position) {
    // Read before the push at the end, the size of the list is the index this key will have.
    const size_t index = _letterKeys.size();
    RectTransform::Of(key).SetAnchoredPosition(position);
    key.Find<Text>("Label")->SetText(KeyText(index, false));

    const Ref<BrackenUIButton> button = key.Get<BrackenUIButton>();
    button->EnableInput();
    button->AddButtonPressedHandler(this, [this, index] { KeyPressed(index); });
    CustomizeButton(*button);
    _letterKeys.push_back(button);
}

void BrackenUIKeyboard::CustomizeButton(BrackenUIButton& button) {
    if (button.Find<Text>("Label")->GetText() == std::string{kDeleteCode}) {
        button.GetImage()->Tint = DeleteKeyColour;
    } else if (!KeyColours.empty()) {
        // The colours wrap round: with three of them, the fourth letter takes the first again.
        button.GetImage()->Tint = KeyColours[_cIndex++ % KeyColours.size()];
    }
}

void BrackenUIKeyboard::KeyPressed(size_t i) {
    if (kAlphabet[i] == kDeleteCode) {
        if (!inputString.empty()) inputString.pop_back();
    } else if (std::ssize(inputString) < maxLength) {
        // The first letter is a capital in either case, so in lower case the keys a and b type
        // "Ab".
        inputString += KeyText(i, uppercase || inputString.empty());
    }
    _registeredKeyboardUpdated.Raise(inputString);
}

void BrackenUIKeyboard::SetCase(bool upper) {
    uppercase = upper;
    for (size_t i = 0; i < _letterKeys.size(); ++i) _letterKeys[i]->Find<Text>("Label")->SetText(KeyText(i, upper));
}

void BrackenUIKeyboard::HideKeyboard() {
    for (const Ref<BrackenUIButton>& key : _letterKeys) key->GetNode().SetActive(false);
}

void BrackenUIKeyboard::OnDestroy() {
    for (const Ref<BrackenUIButton>& key : _letterKeys) {
        // A key may have been destroyed before the keyboard, so each reference is tested.
        if (key) key->GetNode().Destroy();
    }
}

}  // namespace Brackenloft::UI
