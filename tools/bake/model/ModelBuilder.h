#pragma once

#include "bake/core/Sources.h"
#include "bake/model/Model.h"
#include "bake/model/PartValues.h"

namespace bake {

/// Turns authored parts into models. One builder serves one thread.
class ModelBuilder {
public:
    /// `fineness` multiplies the detail of round shapes, for pictures, where triangles cost nothing.
    explicit ModelBuilder(const Sources& sources, int fineness = 1) : _sources(sources), _fineness(fineness) {}

    /// The model of that key, with some of its named colours replaced. A missing one is reported at `usedAt`.
    Model Build(const std::string& key, const Place& usedAt, const Palette& colors = {});
    /// One part, such as `{use: Tree, at: [0, 0, 4], scale: 2}`.
    Model BuildPart(const Value& part, const Palette& colors = {});
    /// The `parts` of a document, in its `colors` and `detail`.
    Model BuildDocument(const Value& document, const Palette& colors = {});

    /// Applies a map of joint names to Euler degrees.
    static void Pose(Model& model, const Value& pose);

private:
    /// What a part hands down to its own parts.
    struct Style {
        const Palette* palette;
        const Value* color = nullptr;
        int detail = kDefaultDetail;
    };
    static constexpr int kDefaultDetail = 10;

    Model BuildMirrored(const Value& part, Style style);
    Model BuildRepeated(const Value& part, Style style);
    Model BuildOne(const Value& part, const Style& style);
    Model BuildUsed(const Value& part, const Style& style);

    const Sources& _sources;
    int _fineness;
    std::map<std::string, Value> _documents;
    std::set<std::string> _building;
};

}  // namespace bake
