#pragma once

#include "progression/missions/Objective.h"

namespace Lumo::Game::Missions {

/// An objective whose score is the run's clock, and whose target is the time allowed for its sub-objective.
class TimedObjective : public Objective {
public:
    TimedObjective() = default;
    TimedObjective(AssetPtr<ObjectiveBlueprint> blueprint, int targetScore, std::shared_ptr<Objective> subObjective);

    std::shared_ptr<Objective> SubObjective() const override { return _subObjective; }
    void Reset() override;
    void UpdateScore(int score) override;

private:
    std::shared_ptr<Objective> _subObjective;

    PLATFORM_DERIVED_RECORD(TimedObjective, Objective, (("SubObjective", _subObjective)))
};

}  // namespace Lumo::Game::Missions
