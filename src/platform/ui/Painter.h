#pragma once

#include "platform/render/DrawList.h"

namespace platform {

class Node;

/// Draws a tree of graphics. Each graphic paints in its node's own space; fades and pressed looks are applied here.
class Painter {
public:
    explicit Painter(DrawList& list) : _list(list) {}

    /// Draws a node and all below it, but for other canvases.
    void PaintTree(const Node& root);

    void AddQuad(Texture* texture, Rect rect, Rect uv, Color tint);
    void AddTriangle(Texture* texture, std::array<DrawVertex, 3> corners);
    void AddGlyph(Texture* field, Rect rect, Rect uv, Color tint, float dilation);

private:
    /// What a node hands down to its children.
    struct Look {
        Color Tint;
        Mat4 Squash;
    };

    void Visit(const Node& node, Look look);
    void VisitChildren(const Node& node, const Look& look);

    DrawList& _list;
    Mat4 _transform;
    Color _tint;
};

}  // namespace platform
