/*
 * Keeps a row of seven scenery pieces moving past by shifting their shared parent node and reusing
 * the pieces.
 */
#include "runner/track/SetDressing.h"

namespace {

constexpr int kPieces = 7;
constexpr float kPieceLength = 15;

}  // namespace

void SetDressing::Start() {
    CreateDressing();
    Register();
}

void SetDressing::CreateDressing() {
    if (!SetDressingPrefab) return;
    for (int i = 0; i < kPieces; ++i) _dressing.emplace_back(Instantiate(SetDressingPrefab, {this}))->SetActive(true);
    LayOut();
}

void SetDressing::LayOut() {
    for (size_t i = 0; i < _dressing.size(); ++i) _dressing[i]->SetLocalPosition(kForward * (kPieceLength * i));
}

void SetDressing::Scroll(float delta) {
    if (_dressing.empty()) return;
    Vec3 position = GetNode().LocalPosition() - kForward * delta;
    if (position.z < -kPieceLength) {
        // The first piece goes to the end and the others move one slot back by 15, which offsets
        // the node's return to 0.
        std::ranges::rotate(_dressing, _dressing.begin() + 1);
        LayOut();
        position.z = 0;
    }
    GetNode().SetLocalPosition(position);
}
