#pragma once

#include <optional>
#include <string>
#include <unordered_set>

#include "platform/core/FrameNotes.h"
#include "platform/render/gl/Shaders.h"

namespace platform {

class Asset;
class Texture;

/// Notes, while someone listens to the frame notes, each draw with a program and a state of the device that no draw
/// had before, and how long it took: a software renderer builds a variant of the program for each combination of
/// blending, depth, stencil, target and kind of picture, on its first draw with it.
class FirstDraws {
public:
    /// To be held around a draw with `kind` in use and `picture` bound, if any, of `what`: a material or a picture.
    std::optional<FrameNotes::Scope> Note(ProgramKind kind, const Texture* picture, const Asset* what);

private:
    std::unordered_set<std::string> _seen;
};

}  // namespace platform
