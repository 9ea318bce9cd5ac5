#pragma once

#include "runner/track/AbstractScrollable.h"

/// An endless strip of scenery beside the track, made of a few copies of one piece.
class SetDressing final : public AbstractScrollable {
public:
    AssetPtr<Template> SetDressingPrefab;

    void Scroll(float delta) override;

private:
    void Start() override;
    void CreateDressing();
    void LayOut();

    std::vector<Ref<Node>> _dressing;

    PLATFORM_COMPONENT(SetDressing, AbstractScrollable, (SetDressingPrefab))
};
