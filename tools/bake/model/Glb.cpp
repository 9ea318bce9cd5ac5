/*
 * Packs a mesh into one binary glTF string: a 12-byte header, a JSON chunk that describes the
 * layout, and a chunk with the raw arrays. Each array is appended to a common buffer and gets a
 * view and an accessor that record where it lies. The order of those calls matters, since the JSON
 * refers to accessors by number.
 */
#include "bake/model/Glb.h"

#include <glm/gtc/type_precision.hpp>
#include <nlohmann/json.hpp>

#include "bake/core/Value.h"

namespace bake {
namespace {

constexpr int kByte = 5121, kInteger = 5125, kFloat = 5126;
constexpr uint32_t kVersion = 2, kHeaderBytes = 12;

template <class T>
std::string BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof(T)};
}

std::string Chunk(const std::string& type, std::string bytes, char padding) {
    // Rounds up to a multiple of 4, so 5 bytes become 8, and the length written counts the
    // padding.
    bytes.resize((bytes.size() + 3) / 4 * 4, padding);
    return BytesOf(static_cast<uint32_t>(bytes.size())) + type + bytes;
}

}  // namespace

std::string EncodeGlb(Mesh mesh) {
    // Mirroring must come before Measure, as the bounds have to match the positions that are
    // stored.
    mesh.Transform(Placement({}, {}, {-1, 1, 1}));
    Json gltf = Json::parse(R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0}], "meshes": [{"primitives": [{"indices": 4,
        "attributes": {"POSITION": 0, "NORMAL": 1, "COLOR_0": 2, "TEXCOORD_0": 3}}]}]})");
    std::string buffer;
    // Returns the new accessor so that callers can add bounds or flags. The reference is good
    // until the next one is added, which may move the array.
    const auto addAccessor = [&](const auto& items, const char* type, int componentType, auto pick) -> Json& {
        const size_t offset = buffer.size();
        for (const auto& item : items) buffer += BytesOf(pick(item));
        const size_t view = gltf["bufferViews"].size();
        gltf["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", buffer.size() - offset}});
        return gltf["accessors"].emplace_back(
            Json{{"bufferView", view}, {"componentType", componentType}, {"count", items.size()}, {"type", type}});
    };
    const auto [min, max] = mesh.Measure();
    addAccessor(mesh.vertices, "VEC3", kFloat, [](const Vertex& vertex) {
        return vertex.position;
    }).update({{"min", {min.x, min.y, min.z}}, {"max", {max.x, max.y, max.z}}});
    addAccessor(mesh.vertices, "VEC3", kFloat, [](const Vertex& vertex) { return vertex.normal; });
    addAccessor(mesh.vertices, "VEC4", kByte,
                [](const Vertex& vertex) { return EncodedColor(vertex.color); })["normalized"] = true;
    addAccessor(mesh.vertices, "VEC2", kFloat, [](const Vertex& vertex) { return vertex.uv; });
    addAccessor(mesh.indices, "SCALAR", kInteger, [](uint32_t index) { return index; });
    gltf["buffers"].push_back(Json::object({{"byteLength", buffer.size()}}));

    // The explicit length keeps the zero byte in the chunk's type, which a plain literal would
    // lose.
    const std::string chunks = Chunk("JSON", gltf.dump(), ' ') + Chunk({"BIN\0", 4}, buffer, '\0');
    return "glTF" + BytesOf(kVersion) + BytesOf(static_cast<uint32_t>(kHeaderBytes + chunks.size())) + chunks;
}

}  // namespace bake
