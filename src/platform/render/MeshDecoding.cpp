/*
 * Turns the bytes of a binary glTF file into one mesh. The nodes of a scene are walked from its
 * roots, each passing its placement down, and the primitives they carry are appended to shared
 * vertex and index lists. Accessors are checked against their buffers before they are read, and
 * what does not fit ends the decoding with an exception, so no half-read mesh comes out.
 */
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "platform/render/Mesh.h"

namespace platform {
namespace {

// Roots are at depth 0. A node that is its own descendant would otherwise recurse until the stack
// ran out.
constexpr int kMaxNodeDepth = 64;

/// Reads the elements of one accessor, which is checked against its buffer first.
class Elements {
public:
    // Keeps a reference into `model`, which must outlive this. An accessor without a buffer view
    // has index -1, on which `at` throws.
    Elements(const tinygltf::Model& model, int index) : _accessor(model.accessors.at(index)) {
        const tinygltf::BufferView& view = model.bufferViews.at(_accessor.bufferView);
        const std::vector<unsigned char>& bytes = model.buffers.at(view.buffer).data;
        _parts = tinygltf::GetNumComponentsInType(_accessor.type);
        _partSize = tinygltf::GetComponentSizeInBytes(_accessor.componentType);
        _stride = _accessor.ByteStride(view);
        const size_t start = view.byteOffset + _accessor.byteOffset;
        // These come first so that the sum below cannot go wrong: a count of 0 would wrap around
        // in `Count() - 1`, and a huge one could overflow the product.
        const bool sane = _parts > 0 && _partSize > 0 && _stride > 0 && Count() > 0 && Count() <= bytes.size() &&
                          start <= bytes.size();
        // The last element needs its own bytes but not a full stride, as in interleaved data.
        // Three tightly packed positions need 2 * 12 + 3 * 4 = 36 bytes.
        if (!sane || start + (Count() - 1) * _stride + _parts * _partSize > bytes.size()) {
            throw std::runtime_error("an accessor lies outside its buffer");
        }
        _data = bytes.data() + start;
    }

    size_t Count() const { return _accessor.count; }

    uint32_t Integer(size_t element, int part = 0) const {
        // Attributes are read by the position's number, so one with 10 elements beside 12
        // positions throws at the eleventh.
        if (element >= Count()) throw std::runtime_error("an attribute is too short");
        uint32_t value = 0;
        // Copied because the data may be unaligned. One or two bytes fill the low end of the
        // zeroed value, which relies on a little-endian machine.
        std::memcpy(&value, _data + element * _stride + part * _partSize, std::min(_partSize, 4));
        return value;
    }

    /// Whole numbers count as shares of their range; missing parts are 1.
    Vec4 Vector(size_t element) const {
        Vec4 value(1);
        for (int part = 0; part < std::min(_parts, 4); ++part) {
            const uint32_t bits = Integer(element, part);
            // Four bytes are taken as a float's bits. Smaller parts are divided by their greatest
            // value, so a byte of 51 becomes 0.2.
            value[part] = _partSize == 4 ? std::bit_cast<float>(bits) : bits / (_partSize == 1 ? 255.0f : 65535.0f);
        }
        return value;
    }

private:
    const tinygltf::Accessor& _accessor;
    const unsigned char* _data = nullptr;
    int _parts = 0;
    int _partSize = 0;
    int _stride = 0;
};

/// Merges the triangles of a file's nodes, turning its right-handed space into ours.
struct Merger {
    const tinygltf::Model& Model;
    std::vector<MeshVertex> Vertices;
    std::vector<uint32_t> Indices;

    static Mat4 PlacementOf(const tinygltf::Node& node) {
        // A full matrix takes the place of translation, rotation and scale. Both glTF and glm
        // store it column by column.
        if (node.matrix.size() == 16) return Mat4(glm::make_mat4(node.matrix.data()));
        return Compose(node.translation.size() == 3 ? Vec3(glm::make_vec3(node.translation.data())) : Vec3(0),
                       node.rotation.size() == 4 ? Quat(glm::make_quat(node.rotation.data())) : Quat(),
                       node.scale.size() == 3 ? Vec3(glm::make_vec3(node.scale.data())) : Vec3(1));
    }

    void AddNode(int index, const Mat4& parent, int depth) {
        if (depth > kMaxNodeDepth) throw std::runtime_error("its nodes form a loop");
        const tinygltf::Node& node = Model.nodes.at(index);
        // The parent stands on the left, so a vertex is placed by its own node first and then by
        // those above it.
        const Mat4 placement = parent * PlacementOf(node);
        if (node.mesh >= 0) {
            for (const tinygltf::Primitive& each : Model.meshes.at(node.mesh).primitives) AddPrimitive(each, placement);
        }
        for (const int child : node.children) AddNode(child, placement, depth + 1);
    }

    void AddPrimitive(const tinygltf::Primitive& primitive, const Mat4& placement) {
        const auto attribute = [&](const char* name) -> std::optional<Elements> {
            const auto found = primitive.attributes.find(name);
            if (found == primitive.attributes.end()) return std::nullopt;
            return Elements(Model, found->second);
        };
        const auto positions = attribute("POSITION"), normals = attribute("NORMAL");
        const auto colors = attribute("COLOR_0"), uvs = attribute("TEXCOORD_0");
        if (!positions) return;

        // A primitive's indices count from its own first vertex. If 24 vertices are there already,
        // its index 5 becomes 29.
        const auto first = static_cast<uint32_t>(Vertices.size());
        for (size_t i = 0; i < positions->Count(); ++i) {
            MeshVertex& vertex = Vertices.emplace_back();
            vertex.Position = placement * Vec4(Vec3(positions->Vector(i)), 1);
            // The 0 keeps the placement's translation out of a direction.
            vertex.Normal = normals ? Vec3(placement * Vec4(Vec3(normals->Vector(i)), 0)) : kUp;
            // glTF measures v from the top of the picture, so it is turned over: 0.25 becomes
            // 0.75.
            if (uvs) vertex.Uv = Vec2(uvs->Vector(i)) * Vec2(1, -1) + Vec2(0, 1);
            if (!colors) continue;
            const Vec4 color = colors->Vector(i);
            for (int part = 0; part < 4; ++part) vertex.Rgba[part] = RoundToInt(Clamp01(color[part]) * 255);
        }

        std::optional<Elements> indices;
        if (primitive.indices >= 0) indices.emplace(Model, primitive.indices);
        const size_t count = indices ? indices->Count() : positions->Count();
        // Corners left over at the end are dropped: 8 of them make two triangles.
        for (size_t triangle = 0; triangle + 2 < count; triangle += 3) {
            // glTF winds its front faces counterclockwise and a mesh wants them clockwise, so
            // corners 0, 1, 2 go in as 0, 2, 1.
            for (const size_t corner : {triangle, triangle + 2, triangle + 1}) {
                const size_t index = indices ? indices->Integer(corner) : corner;
                // Checked before `first` is added, or a bad index could land on another
                // primitive's vertex.
                if (index >= positions->Count()) throw std::runtime_error("an index names no vertex");
                Indices.push_back(first + static_cast<uint32_t>(index));
            }
        }
    }
};

}  // namespace

AssetPtr<Mesh> Mesh::Decode(std::string_view bytes) {
    tinygltf::Model model;
    std::string error, warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&model, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
        throw std::runtime_error(error);
    }
    Merger merger{model, {}, {}};
    // As the parent of every root, this mirrors positions and normals alike: an x of 2 becomes -2.
    const Mat4 mirror = glm::scale(Mat4(1), Vec3(-1, 1, 1));
    // The default scene is -1 when the file names none, and then the first is taken. A file
    // without scenes throws.
    for (const int root : model.scenes.at(std::max(model.defaultScene, 0)).nodes) merger.AddNode(root, mirror, 0);
    return MakeAsset<Mesh>(std::move(merger.Vertices), std::move(merger.Indices));
}

}  // namespace platform
