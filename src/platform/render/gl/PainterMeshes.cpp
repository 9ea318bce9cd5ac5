/*
 * Draws a group of like meshes with one instanced call and readies the program for their material.
 * Painter::PaintItems finds the group and passes its place in `_instances` and `_firstIndices`,
 * which Upload must have filled in the same order beforehand. UseMaterial goes first, since the
 * draw and its note rely on the program and picture that it leaves in use.
 */
#include <GLES3/gl3.h>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/Attribute.h"
#include "platform/render/gl/Painter.h"

namespace platform {
namespace {

/// Anything larger is scenery, whose walls and floors would turn pale under a rim light.
constexpr float kLargestRimmedSize = 7;

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

}  // namespace

void Painter::PaintMeshes(const RenderQueue::Item& item, size_t firstInstance, size_t count, bool blended) {
    const MeshDraw& draw = item.Solid;
    const Material& material = draw.Look ? *draw.Look : _plainToon;
    UseMaterial(draw, material);
    Switch(GL_BLEND, blended);
    Switch(GL_CULL_FACE, !material.TwoSided);
    // Mirroring turns triangles the other way round: a scale of (-1, 1, 1) has determinant -1, so
    // its front faces come out counterclockwise.
    glFrontFace(glm::determinant(glm::mat3(draw.Transform)) < 0 ? GL_CCW : GL_CW);
    glDepthMask(material.EffectiveBlend() == BlendMode::Opaque);

    const std::span<const TriangleRun> runs = _queue.Runs(item);
    uint32_t triangles = 0;
    for (const TriangleRun& run : runs) triangles += run.Count;
    draw.Shape->Bind();
    // After Bind, because the element buffer belongs to the vertex array bound at the time.
    if (runs.size() > 1) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _gatheredIndices.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Name());
    // The draw call takes no first instance, so the attributes themselves start at it: instance 5
    // begins 5 * 4 vectors into the buffer.
    for (GLuint vector = 0; vector < sizeof(Instance) / sizeof(Vec4); ++vector) {
        FloatAttribute<Instance>(kFirstInstanceVector + vector, 4,
                                 firstInstance * sizeof(Instance) + vector * sizeof(Vec4));
        glVertexAttribDivisor(kFirstInstanceVector + vector, 1);
    }
    const auto note = _firstDraws.Note(_inUse, _bound, &material);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(triangles * 3), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(_firstIndices[firstInstance] * sizeof(uint32_t)), count);
    Count(static_cast<int>(triangles * count));
}

void Painter::UseMaterial(const MeshDraw& draw, const Material& material) {
    const auto value = [&](std::string_view name) {
        const Vec4* own = material.FindVector(name);
        return own ? *own : ShaderValues::Global().GetVector(name);
    };
    Texture* texture = material.ShownTexture();
    const bool face = material.Shader == ShaderKind::Face;
    const bool unlit = material.Shader == ShaderKind::Unlit;
    // The diagonal before any scaling counts: 4 by 4 by 4 gives 6.9 and a rim, 5 by 5 by 5 gives
    // 8.7 and none.
    const bool rimmed = !unlit && !face && glm::length(draw.Shape->LocalBounds().Size()) < kLargestRimmedSize;
    const BlendMode blend = material.EffectiveBlend();

    Program& program = Use(face      ? ProgramKind::Face
                           : texture ? ProgramKind::ToonTextured
                                     : ProgramKind::Toon,
                           !draw.Backdrop);
    program.Set("uLight", _light);
    program.Set("uTint", (material.Tint * (draw.Backdrop ? _skyTint : _objectTint)).ToVec4());
    program.Set("uSurface", Vec4(unlit, blend != BlendMode::Opaque, face || material.HidesVertexColors(), rimmed));
    program.Set("uEffects",
                Vec4(material.PowerGlow ? value("_PowerupBlend").x : 0, value("_IsLocked").x, material.Tiling));
    // With alpha 0 the blending keeps all that lies behind, and fog fades the surface instead of
    // colouring it.
    program.Set("uFog", _fogColor.WithAlpha(blend == BlendMode::Additive ? 0 : 1).ToVec4());
    if (face) {
        // Until something picks a mouth it is the resting one, half way down the sheet.
        const Vec4* mouth = material.FindVector("_MouthOffset");
        program.Set("uCells", Vec4(Vec2(value("_EyeOffset")), mouth ? Vec2(*mouth) : Vec2(0, -0.5f)));
        program.Set("uPupils", Vec4(value("_PupilX").x, value("_PupilY").x, 0, 0));
    }
    // Otherwise `_bound` stays null from Use, as the plain program samples nothing.
    if (face || texture) BindTexture(texture);
}

}  // namespace platform
