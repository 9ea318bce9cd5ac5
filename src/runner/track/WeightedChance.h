#pragma once

/// How likely a track event is to come next, in points out of 100.
struct WeightedChance {
    enum class Weight { High, Medium, Low };

    Weight Weighting = Weight::High;
    float Default = 0;
    float Value = 0;

    void SetWeight(float weight) { Default = Value = weight; }
};
