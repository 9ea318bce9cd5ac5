/*
 * Notes the first draw with each combination of program, picture traits and GL state, while frame
 * notes are being listened to. The state is read back from GL as it stands, so Note belongs after
 * the state is set and just before the draw. The text built from it doubles as the key in `_seen`.
 */
#include "platform/render/gl/FirstDraws.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "platform/render/Texture.h"

namespace platform {
namespace {

int Get(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

int TextureParameter(GLenum name) {
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

bool PowerOfTwo(float size) {
    const auto whole = static_cast<unsigned>(size);
    // Clearing the lowest set bit leaves zero only for a power of two: 64 & 63 is 0, but 96 & 95
    // is 64.
    return whole > 0 && (whole & (whole - 1)) == 0;
}

/// What of the bound picture picks a variant: its smaller levels, how it repeats, and whether its sides are powers of
/// two.
std::string PictureState(const Texture* picture) {
    if (!picture) return "no picture";
    const Vec2 size = picture->Size();
    // The filter and wrapping come from the texture bound on the active unit, not from `picture`,
    // so the two must match.
    return fmt::format("a picture{}{}{}", TextureParameter(GL_TEXTURE_MIN_FILTER) == GL_LINEAR ? "" : " with levels",
                       TextureParameter(GL_TEXTURE_WRAP_S) == GL_REPEAT ? ", repeating" : "",
                       PowerOfTwo(size.x) && PowerOfTwo(size.y) ? "" : ", of an odd size");
}

}  // namespace

std::optional<FrameNotes::Scope> FirstDraws::Note(ProgramKind kind, const Texture* picture, const Asset* what) {
    // Combinations drawn while nobody listens are not remembered, and still count as new later.
    if (!FrameNotes::Listening()) return std::nullopt;
    std::string state = fmt::format("program {} with {}", static_cast<int>(kind), PictureState(picture));
    if (glIsEnabled(GL_BLEND)) state += ", blended";
    if (glIsEnabled(GL_DEPTH_TEST)) state += Get(GL_DEPTH_WRITEMASK) ? ", depth tested and written" : ", depth tested";
    if (glIsEnabled(GL_STENCIL_TEST)) {
        state += fmt::format(", stencil {:#x} {:#x} {:#x}", Get(GL_STENCIL_FUNC), Get(GL_STENCIL_PASS_DEPTH_PASS),
                             Get(GL_STENCIL_WRITEMASK));
    }
    state += fmt::format(", into a target of {} samples{}", Get(GL_SAMPLES), Get(GL_DEPTH_BITS) ? " with depth" : "");
    // The asset's name stays out of the key, so another asset with the same state gives no second
    // note.
    if (!_seen.insert(state).second) return std::nullopt;
    return std::optional<FrameNotes::Scope>(
        std::in_place, "first draw with",
        what && !what->AssetName().empty() ? fmt::format("{} ({})", state, what->AssetName()) : state);
}

}  // namespace platform
